#include "liveops/shop/AdsFreePopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/util/DateText.h"
#include "liveops/shop/PurchaseManager.h"
#include "platform/Preferences.h"

REGISTER_COMPONENT(AdsFreePopup);

namespace {
/// When the player asked for a rest from this offer.
constexpr std::string_view kDeclinedKey = "DoNotShowAdsPop";
constexpr std::chrono::hours kRest{25};
constexpr int kInterstitialsPerOffer = 3;
constexpr int kLastLevelWithoutToggle = 36;
}  // namespace

void AdsFreePopup::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("doNotShowToggle", doNotShowToggle);
    d.Handler("OnOkButtonPressed", this, &AdsFreePopup::OnOkButtonPressed);
}

bool AdsFreePopup::isShowAdsPop(int count) {
    if (count % kInterstitialsPerOffer != 0 || UserInfoMgr::UserInfo().Remove_ad()) return false;
    const auto declined = TryParseDate(Preferences::GetString(kDeclinedKey));
    if (declined && UserInfo::Now() - *declined < kRest) return false;
    Preferences::DeleteKey(kDeclinedKey);
    return true;
}

void AdsFreePopup::HideAdverts() {
    ScreenHooks::Get().activeBanner(false);
    ScreenHooks::Get().activeMRec(false);
}

void AdsFreePopup::OnCreate() {
    OfferPopup::OnCreate();
    doNotShowToggle->Object().SetActive(UserInfoMgr::UserInfo().next_level > kLastLevelWithoutToggle);
    doNotShowToggle->onValueChanged.Add(this, [this](bool isOn) { wantsRest_ = isOn; });
    QelEventManager::addOneShotListener(EventId::kRemoveADsPurchased, this, [this] { Close(); });
}

void AdsFreePopup::OnDestroy() {
    if (wantsRest_) Preferences::SetString(kDeclinedKey, DateToText(UserInfo::Now()));
    OfferPopup::OnDestroy();
}

void AdsFreePopup::OnOkButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kRemoveAds);
}
