/*
 * Connects the backend's hooks to the shop's purchases, its advert-removal offer and the companion
 * toast.
 */
#include "app/ShopWiring.h"

#include "backend/BackendHooks.h"
#include "foundation/screens/BaseScreen.h"
#include "liveops/companion/TolvaneToastPopup.h"
#include "liveops/shop/AdsFreePopup.h"
#include "liveops/shop/PurchaseManager.h"

namespace {

// Runs `onClosed` on every path, because the caller continues from it: at once without a screen or
// when no popup comes, otherwise when the offer closes.
void OpenAdsFreeOffer(Action onClosed) {
    if (!BaseScreen::currBaseScreen) return onClosed();
    BaseScreen::Pop<AdsFreePopup>([onClosed](Popup* offer) {
        if (!offer) return onClosed();
        offer->OnClose.Add(nullptr, onClosed);
    });
}

}  // namespace

void WireShop() {
    BackendHooks& hooks = BackendHooks::Get();
    hooks.isPurchaseInProgress = [] { return PurchaseManager::InProgress; };
    hooks.isAdsFreeOfferDue = AdsFreePopup::isShowAdsPop;
    hooks.openAdsFreeOffer = OpenAdsFreeOffer;
    hooks.showCompanionToast = TolvaneToastPopup::Show;
    // Called only for its effect of bringing the manager into being at start-up.
    PurchaseManager::Get();
}
