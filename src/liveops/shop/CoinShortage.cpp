/*
 * Leads a player who is short of coins through the shop, then perhaps one last offer, and back to
 * the purchase. Each step opens a popup and has After wait for its end before the next step runs.
 * The errand is copied into each callback, since Offer returns long before they run.
 */
#include "liveops/shop/CoinShortage.h"

#include "backend/economy/CoinsSystem.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/CheckExcute.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/BuyCoinsPopup.h"
#include "liveops/shop/PiggyBankAccounPopup.h"

namespace CoinShortage {

namespace {

struct Errand {
    Lifetime owner;
    int cost;
    Action reopen;
    Return when;

    bool CanPay() const { return CoinsSystem::Coins() >= cost; }
};

/// Runs `next` once the popup has closed, and so has any reward that it handed out.
void After(Popup& popup, const Errand& errand, void (*next)(const Errand&)) {
    // A popup that is closing counts as over, but the next step also waits until none is opening
    // and no reward popup is up, so coins from a reward are counted.
    const auto isOver = [popup = Ref(&popup)] {
        const BaseScreen* screen = BaseScreen::currBaseScreen;
        return (!popup || popup->IsClosing()) && screen && screen->OpeningPopup == 0 &&
               !BaseScreen::GetPopup<RewardPopup>();
    };
    CheckExcute::Subscribe(errand.owner, isOver, [errand, next] { next(errand); });
}

void AfterLastResort(const Errand& errand) {
    // With a cost of 900 and 400 coins, Always reopens and UnlessDeclined does not.
    if (errand.when == Return::Always || errand.CanPay()) errand.reopen();
}

void AfterShop(const Errand& errand) {
    if (errand.CanPay()) return errand.reopen();
    const auto await = [errand](Popup* lastResort) { After(*lastResort, errand, AfterLastResort); };
    if (FreeCoinPopup::HasAdvertsLeft()) {
        FreeCoinPopup::Pop(await);
    } else if (PiggyBankAccounPopup::IsFull()) {
        BaseScreen::Pop<PiggyBankAccounPopup>(await);
    } else {
        // With nothing left to offer, the player has declined nothing, so it reopens whatever
        // `when` says, even with too few coins.
        errand.reopen();
    }
}

}  // namespace

void Offer(Lifetime owner, int cost, Action reopen, Return when) {
    const Errand errand{owner, cost, std::move(reopen), when};
    BaseScreen::Pop<BuyCoinsPopup>([errand](Popup* shop) { After(*shop, errand, AfterShop); });
}

}  // namespace CoinShortage
