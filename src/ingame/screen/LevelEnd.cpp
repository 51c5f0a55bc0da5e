// The popups that follow a win, and those that follow the last shot.

#include "backend/economy/CheckForFreeLives.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "board/levels/LevelInfo.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"
#include "ingame/results/LosePopup.h"
#include "ingame/results/OutOfBubblesPopup.h"
#include "ingame/results/PiggyBank.h"
#include "ingame/results/WinPiggyBankPopup.h"
#include "ingame/results/WinPopup.h"
#include "ingame/screen/GameScreen.h"
#include "liveops/hunts/TreasureHuntPopup.h"
#include "liveops/missions/MissionMgr.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

// The same pause precedes the win popup, the piggy bank popup and the out of bubbles popup.
constexpr float kPauseBeforeResult = 0.5f;

// Tests the highest threshold first, and reaching a threshold exactly is enough. With thresholds
// of 100, 200 and 300, a score of 300 earns 3 stars, 250 earns 2 and 99 earns none.
int StarsFor(int score, const LevelInfo& info) {
    if (score >= info.Star3Score) return 3;
    if (score >= info.Star2Score) return 2;
    return score >= info.Star1Score ? 1 : 0;
}

}  // namespace

void GameScreen::OpenLevelCompletedAnimation() {
    SoundPlayer::PlaySoundFx(Sound::kLevelComplete);
    levelCompletedAnimation->SetActive(true);
}

void GameScreen::CloseLevelCompletedAnimation() {
    levelCompletedAnimation->SetActive(false);
}

void GameScreen::StartWinSequence() {
    StartRoutine(OpenWinPopupAsync());
}

Routine GameScreen::OpenWinPopupAsync() {
    co_await Seconds(kPauseBeforeResult);
    // The result is the final score, with every firework's bonus in it.
    co_await Until([this] { return !GameLogic->IsScoreOwed(); });
    OpenWinPopup();
}

// Stores the result first, then picks the next popup. The piggy bank needs at least one star, a
// level at or above its limit, and the newest level: after winning level 12 next_level must be 13,
// so a replay of level 5 goes straight to the result.
void GameScreen::OpenWinPopup() {
    const WinResult result = StoreResult();
    const bool isNewestLevel = UserInfoMgr::UserInfo().next_level == result.level + 1;
    if (result.stars > 0 && isNewestLevel && result.level >= KitSettings().PiggyBankLvLimit) {
        StartRoutine(FeedPiggyBank(result));
    } else {
        ShowResult(result);
    }
}

// The game may be closed during the fireworks, when the level already counts as cleared.
void GameScreen::OnApplicationQuit() {
    // A level that failed to load leaves levelInfo null, and StoreResult reads it. The flag keeps
    // a result that OpenWinPopup has already stored from being counted twice.
    if (levelInfo && GameLogic->GameWon && !isResultStored_) StoreResult();
}

// Before any popup, so that quitting in one of them loses nothing.
GameScreen::WinResult GameScreen::StoreResult() {
    // A result taken before the fireworks are over, as at a quit, is what they come to.
    const int score = GameLogic->FinalScore();
    if (score != GameLogic->GameState.Score) GameLogic->SetScore(score);
    const WinResult result{levelInfo->Number, score, StarsFor(score, *levelInfo)};
    isResultStored_ = true;

    // Does nothing if the progress of this attempt was stored earlier; the stars, missions and
    // life below are still handled.
    StoreProgress();
    UserInfo& record = UserInfoMgr::UserInfo();
    // Read before the record is overwritten, because the steps below depend on the difference.
    // Going from 1 star to 3 stores 3 and reports 2 new ones to the missions; going from 3 to 2
    // keeps 3 and reports 0.
    const int earlierStars = record.GetLevelStar(result.level);
    record.SetLevelStar(result.level, std::max(earlierStars, result.stars));
    if (earlierStars == 0) PremiumPassMgr::Get()->SetBubbleCount();
    MissionMgr::Get()->OnLevelWon(std::max(result.stars - earlierStars, 0));
    // Returns the life that OnStart or OnGameRestarted took for this attempt.
    if (UserInfoMgr::isSpecialStage()) FreeLivesChecker->AddLife();
    UserInfoMgr::saveLocal();
    return result;
}

void GameScreen::StoreProgress() {
    // The first call sets the flag and goes on, and later ones return here until OnGameRestarted
    // clears it.
    if (std::exchange(isProgressStored_, true)) return;
    GameLogic->RecordProgress();
    UserInfoMgr::saveLocal();
}

// The balance is taken before the credit, so the popup receives the coins as they were along with
// the stars just earned. Input stays locked during the pause, when no popup is open yet to hold
// back a press.
Routine GameScreen::FeedPiggyBank(WinResult result) {
    const int coinsBefore = PiggyBank::Coins();
    PiggyBank::Credit(result.stars);
    LockInput();
    co_await Seconds(kPauseBeforeResult);
    UnlockInput();
    WinPiggyBankPopup::Pop([=](WinPiggyBankPopup* popup) { popup->SetData(result.stars, coinsBefore); });
    After(EventId::kWinPiggyBankPopupDestroy, [this, result] { ShowTreasureHunt(result); });
}

// Goes on to the result either at once, when no hunt is due for this level, or after the hunt
// popup is destroyed, so the win popup comes last on both paths.
void GameScreen::ShowTreasureHunt(WinResult result) {
    if (!TreasureHuntPopup::isShowTreasurePop(result.level)) return ShowResult(result);
    TreasureHuntPopup::Pop([result](TreasureHuntPopup* hunt) { hunt->SetData(result.level, true); });
    After(EventId::kTreasureHuntPopupDestroy, [this, result] { ShowResult(result); });
}

void GameScreen::After(std::string_view event, Action next) {
    // A popup that goes down with the scene has nothing to follow it.
    QelEventManager::addOneShotListener(event, this, [this, next] {
        if (IsActiveAndEnabled()) next();
    });
}

void GameScreen::ShowResult(WinResult result) {
    WinPopup::Pop([result](WinPopup* popup) {
        popup->SetLevel(result.level);
        popup->SetScore(result.score);
        popup->SetStars(result.stars);
    });
}

void GameScreen::StartOutOfBubblesSequence() {
    StartRoutine(OpenOutOfBubblesPopupAsync());
}

// The state is checked after the pause, not before it, so a change during the wait counts. A game
// neither won nor lost by then opens nothing.
Routine GameScreen::OpenOutOfBubblesPopupAsync() {
    co_await Seconds(kPauseBeforeResult);
    if (GameLogic->GameWon) {
        Qel::LogError("OpenOutOfBubblesPopupAsync Game won ????\?!!!!");
    } else if (GameLogic->GameLost) {
        OpenOutOfBubblesPopup();
    }
}

void GameScreen::OpenOutOfBubblesPopup() {
    OutOfBubblesPopup::Open(*this);
}

void GameScreen::OnGameContinued() {
    CloseTopCanvas();
    UnlockInput(true);
}

// The score is copied when the popup is requested, so later changes to the game state do not alter
// what it shows.
void GameScreen::OpenLosePopup() {
    AnalyticsMgr::LogEvent(AnalyticsEvent::kLevelFailure, "level", levelInfo->Number);
    LosePopup::Pop([score = GameLogic->GameState.Score](LosePopup* popup) { popup->SetScore(score); });
}

}  // namespace Corvalis
