#include "ingame/results/OutOfBubblesPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/DelayedCall.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/screen/GameScreen.h"
#include "liveops/shop/CoinShortage.h"
#include "liveops/wheels/BubbleRoulettePopup.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(OutOfBubblesPopup);

namespace {

constexpr float kSecondsBeforeLosePopup = 0.5f;

const auto& Config() {
    return UserInfoMgr::SrvInfo().gameConfig;
}

}  // namespace

void OutOfBubblesPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("numBubblesText", numBubblesText);
    d.Field("priceText", priceText);
    d.Handler("OnQuitButtonPressed", this, &OutOfBubblesPopup::OnQuitButtonPressed);
    d.Handler("OnBuyButtonPressed", this, &OutOfBubblesPopup::OnBuyButtonPressed);
    d.Handler("OnAdButtonPressed", this, &OutOfBubblesPopup::OnAdButtonPressed);
    d.Handler("OnBubbleWheelPressed", this, &OutOfBubblesPopup::OnBubbleWheelPressed);
}

void OutOfBubblesPopup::Open(GameScreen& screen) {
    BaseScreen::Pop<OutOfBubblesPopup>([&screen](OutOfBubblesPopup* popup) {
        popup->SetInfo(screen);
        screen.OpenTopCanvas();
    });
}

void OutOfBubblesPopup::OnCreate() {
    UseBackKey = false;
    SubscribeBackKeyHandler({this, &OutOfBubblesPopup::OnQuitButtonPressed});
    Popup::OnCreate();
}

void OutOfBubblesPopup::SetInfo(GameScreen& screen) {
    gameScreen = &screen;
    numBubblesText->SetText(fmt::format("+ {}", Config().NumExtraBubbles));
    priceText->SetText(std::to_string(Config().ExtraBubblesCost));
}

void OutOfBubblesPopup::OnQuitButtonPressed() {
    if (IsClosing()) return;
    Close();
    QelEventManager::dispatchEvent(EventId::kFailGame);
    DelayedCall::Get()->call(gameScreen, kSecondsBeforeLosePopup, [screen = gameScreen] { screen->OpenLosePopup(); });
}

void OutOfBubblesPopup::OnBuyButtonPressed() {
    if (IsClosing()) return;
    const int cost = Config().ExtraBubblesCost;
    if (CoinsSystem::Coins() < cost) {
        gameScreen->CloseTopCanvas();
        Close();
        CoinShortage::Run(cost, Bind(gameScreen, [screen = gameScreen] { Open(*screen); }));
        return;
    }
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "OutOfBubble", cost);
    CoinsSystem::SpendCoins(cost, true);
    Continue();
}

void OutOfBubblesPopup::OnAdButtonPressed() {
    WatchAdvert([this] { GetReward(); });
}

void OutOfBubblesPopup::OnBubbleWheelPressed() {
    WatchAdvert([this] {
        if (IsClosing()) return;
        Close();
        BaseScreen::Pop<BubbleRoulettePopup>();
    });
}

void OutOfBubblesPopup::WatchAdvert(Action onReward) {
    if (IsClosing()) return;
    LevelFlow::CloseTopCanvas();
    LevelFlow::WatchAdvert(this, ADD_COUNT_TYPE::OutOfBubbleAD, std::move(onReward));
}

void OutOfBubblesPopup::GetReward() {
    if (!IsClosing()) Continue();
}

void OutOfBubblesPopup::Continue() {
    const int extra = Config().NumExtraBubbles;
    const Vec2 from = numBubblesText->Object().Position();
    Close();
    PropertyCollectAnimMgr::Inst->Collect(
        from, FlightKind::kBall, extra, [extra] { GameLogic::Inst->ContinueGame(extra); },
        [shown = PlayerBubbles::Inst->NumBubblesLeft()]() mutable { PlayerBubbles::Inst->SetBubbleNumText(++shown); });
}

}  // namespace Corvalis
