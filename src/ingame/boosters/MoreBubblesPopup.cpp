/*
 * Offers extra shots at the price in the server's configuration. SetInfo has to run before the
 * player can buy, as it stores the screen that opens the coin shop. Coins and adverts both end in
 * GetReward, which closes the popup and sends the shots off.
 */
#include "ingame/boosters/MoreBubblesPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/util/NumberText.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/screen/GameScreen.h"
#include "play/launcher/PlayerBubbles.h"

namespace Corvalis {

REGISTER_COMPONENT(MoreBubblesPopup);

namespace {

const ::GameConfiguration& Prices() {
    return UserInfoMgr::SrvInfo().gameConfig;
}

}  // namespace

void MoreBubblesPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("numBubblesText", numBubblesText);
    d.Field("priceText", priceText);
    d.Handler("OnBuyButtonPressed", this, &MoreBubblesPopup::OnBuyButtonPressed);
    d.Handler("OnAdButtonPressed", this, &MoreBubblesPopup::OnAdButtonPressed);
    d.Handler("OnQuitButtonPressed", this, &MoreBubblesPopup::OnQuitButtonPressed);
}

void MoreBubblesPopup::OnCreate() {
    Popup::OnCreate();
    GameScreen::ShowTopCanvasWith(*this);
}

void MoreBubblesPopup::SetInfo(GameScreen& screen) {
    gameScreen = &screen;
    numBubblesText->SetText(fmt::format("+ {0}", Prices().NumExtraBubbles));
    priceText->SetText(WithThousands(Prices().MoreBubblesCost));
}

void MoreBubblesPopup::OnBuyButtonPressed() {
    // GetReward closes the popup, so this check keeps a second press from charging again.
    if (IsClosing()) return;
    const int cost = Prices().MoreBubblesCost;
    // With a cost of 100, 100 coins are enough; 99 open the coin shop, with nothing logged or
    // spent and this popup left open.
    if (CoinsSystem::Coins() < cost) return gameScreen->OpenCoinsPopup();
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "OutOfBubble", cost);
    CoinsSystem::SpendCoins(cost, true);
    GetReward();
}

void MoreBubblesPopup::OnAdButtonPressed() {
    if (!IsClosing()) LevelFlow::WatchAdvert(*this, ADD_COUNT_TYPE::MoreBubbleAD, [this] { GetReward(); });
}

void MoreBubblesPopup::GetReward() {
    // AddBubble still reads the label's position after this, so the popup's objects must outlast
    // the call to Close.
    Close();
    AddBubble(Prices().NumExtraBubbles);
}

void MoreBubblesPopup::AddBubble(int add) {
    // The callback captures only the number, so it does not need the popup to be there when it
    // runs.
    LevelFlow::FlyShots(add, numBubblesText->Object().Position(),
                        [add] { PlayerBubbles::Inst->AddBubble(add); });
    // Raised once FlyShots returns and not from its callback, so listeners cannot rely on the
    // shots having been added.
    QelEventManager::dispatchEvent(EventId::kMoreBubbleComplete);
}

}  // namespace Corvalis
