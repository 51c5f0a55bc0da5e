/*
 * Runs the offer of extra bubbles. Open creates the popup and hands it the game screen through
 * SetInfo, which the button handlers depend on. A purchase and a rewarded advert both end in
 * Continue, which passes the bubbles to LevelFlow and closes. The wheel closes this popup in
 * favour of the roulette, and quitting fails the game and brings the lose popup after a short
 * delay. The handlers test for a popup that is already closing, so that one offer has one outcome.
 */
#include "ingame/results/OutOfBubblesPopup.h"

#include "backend/adverts/AdvertRewardHold.h"
#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/util/NumberText.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/screen/GameScreen.h"
#include "liveops/shop/CoinShortage.h"
#include "liveops/wheels/BubbleRoulettePopup.h"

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
    d.Field("advertText", advertText_);
    d.Field("wheelButton", wheelButton_);
    d.Handler("OnQuitButtonPressed", this, &OutOfBubblesPopup::OnQuitButtonPressed);
    d.Handler("OnBuyButtonPressed", this, &OutOfBubblesPopup::OnBuyButtonPressed);
    d.Handler("OnAdButtonPressed", this, &OutOfBubblesPopup::OnAdButtonPressed);
    d.Handler("OnBubbleWheelPressed", this, &OutOfBubblesPopup::OnBubbleWheelPressed);
}

void OutOfBubblesPopup::Open(GameScreen& screen) {
    BaseScreen::Pop<OutOfBubblesPopup>([&screen](OutOfBubblesPopup* popup) {
        popup->SetInfo(screen);
        // Shown while the popup is, so that it covers the top bar neither while the new shots fly in nor
        // after.
        GameScreen::ShowTopCanvasWith(*popup);
    });
}

void OutOfBubblesPopup::OnCreate() {
    // The back key is routed to the quit handler, so leaving that way also fails the game and
    // leads to the lose popup.
    UseBackKey = false;
    SubscribeBackKeyHandler({this, &OutOfBubblesPopup::OnQuitButtonPressed});
    Popup::OnCreate();
}

void OutOfBubblesPopup::SetInfo(GameScreen& screen) {
    gameScreen = &screen;
    numBubblesText->SetText(fmt::format("+ {}", Config().NumExtraBubbles));
    priceText->SetText(WithThousands(Config().ExtraBubblesCost));
    advertText_->SetTerm("Continue_Free", Config().NumExtraBubbles);
    // The flag lives on the game screen, not here, so it outlasts this popup and a later offer
    // still knows that the wheel was used.
    wheelButton_->SetActive(!screen.hasSpunBubbleWheel);
}

bool OutOfBubblesPopup::IsDeciding() const {
    return IsClosing() || AdvertRewardHold::IsOn(Object());
}

void OutOfBubblesPopup::OnQuitButtonPressed() {
    if (IsDeciding()) return;
    Close();
    QelEventManager::dispatchEvent(EventId::kFailGame);
    // The call is given the screen and captures it instead of the popup, which is closing and may
    // be gone when the half second is over.
    DelayedCall::Get()->call(gameScreen, kSecondsBeforeLosePopup,
                             [screen = gameScreen] { screen->OpenLosePopup(); });
}

void OutOfBubblesPopup::OnBuyButtonPressed() {
    if (IsDeciding()) return;
    const int cost = Config().ExtraBubblesCost;
    // With a cost of 100, a player with 99 coins goes to the shortage offer and one with exactly
    // 100 buys.
    if (CoinsSystem::Coins() < cost) {
        gameScreen->CloseTopCanvas();
        Close();
        // This popup is closed by now, so the callback captures the screen and opens a new offer
        // from it.
        CoinShortage::Offer(
            gameScreen, cost, [screen = gameScreen] { Open(*screen); }, CoinShortage::Return::Always);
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
        // The advert's answer comes later, and a popup that has started to close by then must
        // neither use up the wheel nor open it.
        if (IsClosing()) return;
        // Set in the reward callback and not at the press, so the wheel stays on offer if that
        // callback does not run.
        gameScreen->hasSpunBubbleWheel = true;
        Close();
        BaseScreen::Pop<BubbleRoulettePopup>();
    });
}

void OutOfBubblesPopup::WatchAdvert(Action onReward) {
    if (IsClosing()) return;
    gameScreen->CloseTopCanvas();
    LevelFlow::WatchAdvert(*this, ADD_COUNT_TYPE::OutOfBubbleAD, std::move(onReward));
}

void OutOfBubblesPopup::GetReward() {
    if (!IsClosing()) Continue();
}

void OutOfBubblesPopup::Continue() {
    // The label's position is read before Close, while the label is still there to ask.
    LevelFlow::ContinueWith(Config().NumExtraBubbles, numBubblesText->Object().Position());
    Close();
}

}  // namespace Corvalis
