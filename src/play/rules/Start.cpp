// Setting a level up, starting it, restarting it and going on after a loss.

#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/Statistics.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Clock.h"
#include "engine/tween/Ease.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/PlayScreen.h"
#include "play/field/GameScroll.h"
#include "play/field/Playfield.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

// Prepares GameLogic for a level and leads it into play. SetGameInfo takes the board and zeroes
// the counters, Reset clears what an earlier attempt left, and StartGame records the start and
// runs PlayIntro, which ends by revealing the launcher's bubbles, seeding the boosters and running
// the tutorial. RestartGame reaches the same StartGame through the screen, while ContinueGame
// reopens a decided level with more shots.
constexpr float kFirstIntroDelay = 0.8f;
constexpr float kRestartIntroDelay = 0.1f;

}  // namespace

void GameLogic::SetGameInfo(std::shared_ptr<Level> board, std::shared_ptr<LevelInfo> info,
                            const ScreenLayoutInfo& layout) {
    level = std::move(board);
    levelInfo = std::move(info);
    layoutInfo = layout;
    totalShootCount = normalShootCount = CollectableCount = 0;
    circleBombCount = nukeBombCount = HorizeBombCount = FireBallCount = UndoCount = 0;
    popBubbleCount = fallBubbleCount = 0;
    thisTurnMatchCount = scoreCombo = fireballCombo = 0;
    // No count of shots equals -1, so the first great shot is announced. AnnounceGreatShot then
    // stores totalShootCount here and so speaks at most once per shot.
    shoot_cnt_for_GreatShot = -1;
}

void GameLogic::Reset() {
    // A routine stopped between its LockInput and UnlockInput, such as CloseComboWindow, never
    // gives its lock back, so the locks still held are released by count below.
    StopAllRoutines();
    attempt_ = std::make_unique<Referent>();
    while (locksHeld_ > 0) UnlockInput();

    GameState.Reset();
    GameStarted = GameWon = GameLost = false;
    ColorBubDestroyCount.clear();
    DropSnapshot();

    phase_ = Phase::Over;
    // What the last attempt still owes goes with it.
    scoring_ = {};
    cursor_ = {};
    landedCell_.reset();
    burstCells_.clear();
    isShotUndone_ = false;
    shotsGained_ = shotsBought_ = 0;
    modelBeforeShot_.reset();
    modelEvents_.clear();
    isModelTurn_ = isModelDue_ = false;
    for (BubbleList* list : {&currentExplodingBubbles, &EmptyBubbles, &scrollAfterActionBubble, &flying_})
        list->clear();
}

void GameLogic::StartGame(START_TYPE type) {
    Statistics::CountEntry(Statistics::Screen::Level);
    Preferences::SetInt(PlayKey::kInGameStart, 1);
    Preferences::SetInt(SaveKey::kNextPlayingLevel, levelInfo->Number);
    UpdateLevelStartLog();
    // ST_RESTART and ST_NEXT both take the short delay of 0.1 seconds.
    StartRoutine(PlayIntro(type == START_TYPE::ST_NORMAL ? kFirstIntroDelay : kRestartIntroDelay));
}

Routine GameLogic::PlayIntro(float delay) {
    co_await Seconds(delay);
    const float seconds = playfield->IntroSeconds();
    for (float time = 0; time < seconds; time += Clock::Delta()) {
        playfield->SetIntroProgress(Eased(Ease::InOutSine, time / seconds));
        co_await NextFrame();
    }
    // The loop ends once time reaches seconds, so its last step falls short of the end. This sets
    // the final position, also when seconds is 0 and the loop never runs.
    playfield->SetIntroProgress(1);

    gameScroll->Scroll();
    QelEventManager::dispatchEvent(EventId::kStartCameraScrollComplete);
    playerBubbles->Reveal();
    SeedStartingBoosters();
    TutorialProcess([this] {
        if (UserInfoMgr::UserInfo().welcomeback_bubble > 0) Screen().OpenWelcomeBackPopup();
    });
}

void GameLogic::TutorialProcess(Action onComplete) {
    Screen().RunTutorial(Bind(attempt_.get(), std::move(onComplete)));
}

void GameLogic::BeginPlay() {
    GameStarted = true;
    QelEventManager::dispatchEvent(EventId::kGameStart);
}

void GameLogic::RestartGame(START_TYPE type) {
    QelEventManager::dispatchEvent(EventId::kRestartGame);
    Screen().OnGameRestarted();
    if (!Screen().InitializeLevel()) return;
    Screen().PresentLevel(type);
    StartGame(type);
}

void GameLogic::ContinueGame(int shots) {
    // Only the verdict is cleared here: the score, the counters and the board carry on from where
    // the level was lost.
    GameLost = GameWon = false;
    GameStarted = true;
    Screen().OnGameContinued();
    playerBubbles->OnGameContinued(shots);
}

}  // namespace Corvalis
