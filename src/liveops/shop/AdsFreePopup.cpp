/*
 * Decides when to offer ad removal, and runs the popup that sells it. The button only starts the
 * purchase; the popup closes when the purchase event arrives. The player's wish not to see the
 * offer is held until the popup is destroyed, and then starts the snooze that isShowAdsPop checks.
 */
#include "liveops/shop/AdsFreePopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/ScreenHooks.h"
#include "liveops/Snooze.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(AdsFreePopup);

namespace {
constexpr Snooze kSnooze{"DoNotShowAdsPop"};
constexpr int kInterstitialsPerOffer = 3;
constexpr int kLastLevelWithoutToggle = 36;
}  // namespace

void AdsFreePopup::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("doNotShowToggle", doNotShowToggle);
    d.Handler("OnOkButtonPressed", this, &AdsFreePopup::OnOkButtonPressed);
}

bool AdsFreePopup::isShowAdsPop(int count) {
    // Counts 3, 6 and 9 are due, 4 and 5 are not. Zero also passes the division test.
    return count % kInterstitialsPerOffer == 0 && !UserInfoMgr::UserInfo().Remove_ad() &&
           !kSnooze.IsRunning();
}

void AdsFreePopup::HideAdverts() {
    ScreenHooks::Get().activeBanner(false);
    ScreenHooks::Get().activeMRec(false);
}

void AdsFreePopup::OnCreate() {
    OfferPopup::OnCreate();
    // The toggle is hidden while the next level is 36 or lower, and first appears at 37.
    doNotShowToggle->Object().SetActive(UserInfoMgr::UserInfo().next_level > kLastLevelWithoutToggle);
    doNotShowToggle->onValueChanged.Add(this, [this](bool isOn) { wantsRest_ = isOn; });
    QelEventManager::addOneShotListener(EventId::kRemoveADsPurchased, this, [this] { Close(); });
}

void AdsFreePopup::OnDestroy() {
    // Read only at the end, so a toggle switched on and then off again starts no snooze.
    if (wantsRest_) kSnooze.Start();
    OfferPopup::OnDestroy();
}

void AdsFreePopup::OnOkButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kRemoveAds);
}
