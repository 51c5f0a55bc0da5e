/*
 * Runs the popup at the end of a level: it fits itself to the screen, shows the score and goals,
 * and leads on to the map or a replay. Closing may pass through an interstitial and a companion
 * point before the map. Each button first asks IsAnswered, so that only one way out is taken. A
 * replay with jolts ends in the ordinary replay once its advert has paid out.
 */
#include "ingame/results/EndGamePopup.h"

#include <algorithm>

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "board/goals/LevelGoal.h"
#include "engine/core/Global.h"
#include "engine/graphics/Display.h"
#include "engine/text/Label.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/ui/WqSafeAreaUI.h"
#include "foundation/util/NumberText.h"
#include "ingame/hud/EndGameGoalWidget.h"
#include "ingame/hud/LevelGoalWidget.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/results/LevelFlow.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kLongScreenRatio = 6.0f / 13;
/// Any larger, and the close button would leave the screen.
constexpr float kLargestScale = 1.14f;
constexpr float kNotchMargin = 0.08f;

const ResetHook reset{[] { EndGamePopup::ScaleMultLongScrForMrec = EndGamePopup::kDefaultScaleMult; }};

}  // namespace

void EndGamePopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("title", title);
    d.Field("scoreText", scoreText);
    d.Field("goalGroup", goalGroup);
    d.Field("endGameGoalWidgetPrefab", endGameGoalWidgetPrefab);
    d.Field("sound", sound_);
    d.Handler("OnCloseButtonPressed", this, &EndGamePopup::OnCloseButtonPressed);
    d.Handler("OnReplayButtonPressed", this, &EndGamePopup::OnReplayButtonPressed);
    d.Handler("OnReplayWithJoltButtonPressed", this, &EndGamePopup::OnReplayWithJoltButtonPressed);
}

void EndGamePopup::OnCreate() {
    UseBackKey = false;
    // The back key runs the same handler as the close button, so it passes through OnLeave and the
    // interstitial as well.
    SubscribeBackKeyHandler({this, &EndGamePopup::OnCloseButtonPressed});
    Popup::OnCreate();
    if (WebConnector::isConnected() && ScreenHooks::Get().usesMRec()) ScaleForLongScreen();
}

void EndGamePopup::OnStart() {
    Popup::OnStart();
    if (!sound_.empty()) SoundPlayer::PlaySoundFx(sound_);
    if (ScreenHooks::Get().usesMRec()) ShiftForNotch();
}

void EndGamePopup::OnDisable() {
    Popup::OnDisable();
    Qel::LogFormat("UI pos {} {}", Object().Position().x, Object().Position().y);
    if (!Application::IsQuitting()) ScreenHooks::Get().activeMRec(false);
}

void EndGamePopup::ScaleForLongScreen() {
    // Width over height, so a longer screen has a smaller ratio.
    const float ratio = Display::Size().x / Display::Size().y;
    if (ratio >= kLongScreenRatio) return;
    // With the default multiplier, a ratio of 0.45 gives about 1.14, just below the limit. At 0.40
    // the formula gives about 1.74, which the limit cuts to 1.14.
    Object().SetLocalScale(std::min(1 + (kLongScreenRatio - ratio) * ScaleMultLongScrForMrec, kLargestScale));
}

void EndGamePopup::ShiftForNotch() {
    // A safe area that reaches the top edge, give or take one unit, means there is no cutout to
    // make up for.
    if (Display::SafeArea().Max().y >= Display::Size().y - 1) return;
    const float cutout = WqSafeAreaUI::cutoutWorldSize();
    // The margin is taken off the shift: a cutout of 0.5 moves the popup by 0.42.
    Object().SetPosition(Object().Position() + Vec2{0, cutout - kNotchMargin});
    Qel::LogFormat("Ignore safe area {}", cutout);
}

void EndGamePopup::SetScore(int score) {
    scoreText->SetText(WithThousands(score));
}

void EndGamePopup::SetGoals(const std::vector<std::shared_ptr<const LevelGoal>>& goals,
                            const GameState& gameState, const LevelGoalsWidget& goalsWidget) {
    // Goal and counter are matched by index, and the shorter list ends the loop. The counters must
    // still exist here, because each row is initialized from one.
    for (size_t i = 0; i < std::min(goals.size(), goalsWidget.goalWidgets.size()); ++i) {
        endGameGoalWidgetPrefab.Instantiate<EndGameGoalWidget>(goalGroup).Initialize(
            goals[i]->IsComplete(gameState), *goalsWidget.goalWidgets[i]);
    }
}

bool EndGamePopup::IsInterstitialDue() {
    // The call that counts the level comes last, so a level finished offline or by a player
    // without adverts doesn't reach it.
    return WebConnector::isConnected() && !UserInfoMgr::UserInfo().Remove_ad() &&
           AdvertisementMgr::Get()->IsInGameInterstitialAdPlay();
}

void EndGamePopup::OnCloseButtonPressed() {
    if (IsAnswered()) return;
    // Set before anything else, so a second press during the advert or the transition is ignored.
    isClicked = true;
    OnLeave();
    ScreenHooks::Get().activeMRec(false);
    if (!IsInterstitialDue()) return LevelFlow::LeaveForMap(*this);
    // The answer of the advert is ignored: shown or not, the way leads to the map. Only this path
    // goes through CloseGame and its companion point.
    AdvertisementMgr::Get()->ShowInterstitialAd(Bind(this, [this](bool) { CloseGame(); }));
}

void EndGamePopup::CloseGame() {
    LevelFlow::AwardCompanionPoint(this, [this] { LevelFlow::LeaveForMap(*this); });
}

void EndGamePopup::OnReplayButtonPressed() {
    // AskForLives comes last because it may open the lives shop. isClicked stays unset, so the
    // player can press replay again after that.
    if (IsAnswered() || !GameLogic::Inst || LevelFlow::AskForLives()) return;
    GameLogic::Inst->RestartGame(START_TYPE::ST_RESTART);
    LevelFlow::CloseTopCanvas();
    Close();
}

void EndGamePopup::OnReplayWithJoltButtonPressed() {
    if (IsAnswered()) return;
    LevelFlow::WatchAdvert(*this, ADD_COUNT_TYPE::JoltADFail, [this] {
        // The grant must precede the replay, which starts the level that is to get the jolts.
        // isClicked isn't set here, since OnReplayButtonPressed checks IsAnswered again and would
        // refuse.
        LevelFlow::GrantAdvertJolts();
        OnReplayButtonPressed();
    });
}

}  // namespace Corvalis
