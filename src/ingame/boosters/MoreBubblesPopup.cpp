#include "ingame/boosters/MoreBubblesPopup.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "backend/telemetry/Statistics.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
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
    priceText->SetText(std::to_string(Prices().MoreBubblesCost));
}

void MoreBubblesPopup::OnBuyButtonPressed() {
    if (IsClosing()) return;
    const int cost = Prices().MoreBubblesCost;
    if (CoinsSystem::Coins() < cost) return gameScreen->OpenCoinsPopup();
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "OutOfBubble", cost);
    CoinsSystem::SpendCoins(cost, true);
    Close();
    AddBubble(Prices().NumExtraBubbles);
}

void MoreBubblesPopup::OnAdButtonPressed() {
    if (IsClosing() || AdvertisementMgr::Get()->IsBusy()) return;
    AdvertisementMgr::Get()->ShowRewardAd(Bind(this, [this](bool isRewarded) {
        if (isRewarded) GetReward();
    }));
}

void MoreBubblesPopup::GetReward() {
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::MoreBubbleAD);
    Close();
    AddBubble(Prices().NumExtraBubbles);
    TolvaneEncMgr::Get()->GetTolvanePoint(1);
}

void MoreBubblesPopup::AddBubble(int add) {
    const Ref<PlayerBubbles> launcher = gameScreen->PlayerBubbles;
    const auto countOne = [launcher, shown = launcher->NumBubblesLeft()]() mutable {
        launcher->SetBubbleNumText(++shown);
    };
    PropertyCollectAnimMgr::Inst->Collect(
        numBubblesText->Object().Position(), FlightKind::kBall, add,
        [launcher, add] { launcher->AddBubble(add); }, countOne);
    QelEventManager::dispatchEvent(EventId::kMoreBubbleComplete);
}

}  // namespace Corvalis
