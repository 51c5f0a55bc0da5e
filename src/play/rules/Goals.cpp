// Winning and losing.

#include <fmt/format.h>

#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "board/bubbles/Bubble.h"
#include "board/goals/LevelGoal.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Log.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/PlayScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kPauseBeforeWinPopup = 0.5f;

/// The first level that the player has not cleared.
int NewestLevel() {
    // Takes the larger of the two, so outside the special stages the result is at least 1, and
    // inside them at least the first special stage, even if the stored next level is lower.
    return std::max(UserInfoMgr::NextLevel(),
                    UserInfoMgr::isSpecialStage() ? LevelInfo::kFirstSpecialStage : 1);
}

}  // namespace

void GameLogic::CheckGoals() {
    Qel::Log("CheckGoals!");
    // A check may still be waiting from an earlier call. Stopping it first keeps a single judge
    // waiting through this handle.
    goalCheck_.Stop();
    goalCheck_ = StartRoutine(JudgeWhenPossible());
}

bool GameLogic::CanJudge() const {
    // A popup opened during the shot may yet restart the level, or sell more shots.
    if (Screen().HasOpenPopup()) return false;
    return !IsResolving() && !scrollRequest_.IsRunning() && scrollAfterActionBubble.empty() &&
           !Screen().IsCollectInProgress() && !IsScoreOwed();
}

// Goals are tried in list order. The pointer is borrowed from `levelInfo`, and null means that
// every goal is complete.
const LevelGoal* GameLogic::FirstOpenGoal() const {
    for (const auto& goal : levelInfo->Goals) {
        if (!goal->IsComplete(GameState)) return goal.get();
    }
    return nullptr;
}

Routine GameLogic::JudgeWhenPossible() {
    // Also wakes once the game is decided, so that a waiting check ends instead of giving a second
    // verdict.
    co_await Until([this] { return IsDecided() || CanJudge(); });
    if (IsDecided()) co_return;
    // The counts and the verdict are the model's.
    TakeModelsCounts();
    // Used for the log line alone: the model decides the win, so this may be null even when the
    // game is not won.
    const LevelGoal* open = FirstOpenGoal();
    if (model_.IsWon()) {
        Win();
        co_return;
    }
    std::string line = "Game Complete false " + (open ? open->ToString() : std::string("(the goals)"));
    if (const auto* friends = dynamic_cast<const CollectCollectablesGoal*>(open))
        line += fmt::format(" {}/{}", CollectableCount, friends->Amount);
    Log::Info(line);
    // With shots remaining the routine ends without a verdict, and the next one needs a new
    // `CheckGoals` call.
    if (playerBubbles->NumBubblesLeft() <= 0 && !playerBubbles->HasBubblesLeftToShoot()) Lose();
}

void GameLogic::EndGame() {
    GameStarted = false;
    playerBubbles->OnGameEnded();
    if (Screen().IsTutorialOverlayActive()) Screen().HideTutorialOverlay();
}

void GameLogic::Lose() {
    Qel::Log("GameLost!!!!!!");
    GameLost = true;
    EndGame();
    Screen().StartOutOfBubblesSequence();
}

void GameLogic::Win() {
    Qel::Log("GameWon!!!!!!");
    GameWon = true;
    EndGame();
    UpdateLevelSuccessLog();
    // The fireworks, or the last shot's falls and the pause before the popup, take a while.
    Screen().StoreProgress();

    // A separate list, so taking bubbles off the board cannot disturb the loop or the set passed
    // to `DestroyTiles`.
    const std::vector<Bubble*> rest = level->GetBubbles();
    for (Bubble* bubble : rest) RemoveCover(*bubble, true);
    DestroyTiles({rest.begin(), rest.end()}, kFall);

    if (playerBubbles->NumBubblesLeft() > 0) {
        Screen().OpenLevelCompletedAnimation();
        playerBubbles->PlayEndOfGameSequence();
    } else {
        StartRoutine(OpenWinPopupAfterPause());
    }
}

// Clearing level 7 when 7 is the newest sets both next levels to 8. Replaying level 3 then sets
// the next playing level to 4, leaves the player's next level alone and marks nothing as unlocked.
void GameLogic::RecordProgress() const {
    const int number = levelInfo->Number;
    // Read before `SetNextLevel`, since `NewestLevel` depends on the value stored there.
    const bool isNewest = number == NewestLevel();
    Preferences::SetInt(SaveKey::kNextPlayingLevel, number + 1);
    UserInfoMgr::SetUnlockedNextLevel(isNewest);
    if (isNewest) {
        UserInfoMgr::SetNextLevel(number + 1);
        const LevelBasic* row = LevelBasicInfoMgr::GetInfo(number);
        if (row && !row->rewardBox.empty()) Preferences::SetInt(PlayKey::kLevelClearReward, 1);
        Qel::Log("set unlocked_next_level true");
        Qel::LogFormat("set next_level {}", number + 1);
    } else {
        Qel::LogFormat("set unlocked_next_level false  {}  {}", number, NewestLevel());
    }
}

Routine GameLogic::OpenWinPopupAfterPause() {
    // The pause is a minimum: a score still owed after it holds the popup back further.
    co_await Seconds(kPauseBeforeWinPopup);
    // The result is the final score.
    co_await Until([this] { return !IsScoreOwed(); });
    SoundPlayer::PlaySoundFx(Sound::kGameWin);
    Screen().OpenWinPopup();
}

}  // namespace Corvalis
