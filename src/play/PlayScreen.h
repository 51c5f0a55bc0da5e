#pragma once

#include <optional>
#include <string_view>

#include "board/Kinds.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "play/rules/StartType.h"

namespace Corvalis {

class Bubble;

/// All that play asks of the screen that a level is played on. The screen hands itself to Playfield::Open.
class PlayScreen {
public:
    virtual ~PlayScreen() = default;

    // Input

    /// Locks are counted. Play gives back every lock that it takes, at a restart too.
    virtual void LockInput() = 0;
    virtual void UnlockInput(bool force) = 0;
    virtual bool IsInputLocked() const = 0;
    virtual bool HasOpenPopup() const = 0;
    virtual bool CanPlayerShoot() const = 0;
    /// The player has touched the loaded booster, which counts as a press of its button.
    virtual void PressBoosterButton(PurchasableBoosterBubbleType type) = 0;

    // Displays

    virtual void UpdateScore(int total) = 0;
    virtual void ShowScoreText(int score, Vec2 position, float seconds) = 0;
    /// The top bar fades while the player aims, to show the bubbles behind it.
    virtual void FadeTopBar(bool isAiming) = 0;
    virtual void AnnounceGreatShot() = 0;
    virtual void AnnounceGameEnd() = 0;
    /// Shown and ready to be pressed, or hidden.
    virtual void ShowSkipButton(bool isShown) = 0;

    // Flights to the counters. Each runs its action in the very frame in which it stops counting as in
    // progress. A clone is made from the bubble at once.

    virtual bool IsCollectInProgress() const = 0;
    virtual void CollectBalls(Vec2 from, int amount, Action onComplete) = 0;
    virtual void CollectDiamond(Vec2 from, Action onComplete) = 0;
    virtual void BubbleCloneToScoreEffect(Bubble& bubble, Action onComplete) = 0;
    virtual void BubbleCloneToFalling(Bubble& bubble) = 0;
    /// How many diamonds the player's present step of the collect-item event takes, if there is such a step.
    virtual std::optional<int> DiamondsForReward() const = 0;

    // The start of a level

    /// Clears the board (Playfield::Clear) and the goal displays.
    virtual void OnGameRestarted() = 0;
    /// Loads the selected level and sets it up (Playfield::CreateLevel). False when it cannot be loaded.
    virtual bool InitializeLevel() = 0;
    /// After a restart: readies the booster bar again and opens the goals popup.
    virtual void PresentLevel(START_TYPE type) = 0;
    /// Runs the level's tutorial, which calls GameLogic::BeginPlay when the player may start.
    virtual void RunTutorial(Action onComplete) = 0;
    virtual bool IsTutorialOverlayActive() const = 0;
    virtual void HideTutorialOverlay() = 0;
    virtual void OpenWelcomeBackPopup() = 0;

    // The end of a level

    /// Saves the level as cleared, at the verdict and once for each win: a game stopped before its popup,
    /// with no chance to quit, still finds it cleared. The stars wait for the final score.
    virtual void StoreProgress() = 0;
    virtual void OpenLevelCompletedAnimation() = 0;
    virtual void CloseLevelCompletedAnimation() = 0;
    virtual void OpenWinPopup() = 0;
    /// These start the screen's routines, which open the popups after a pause.
    virtual void StartWinSequence() = 0;
    virtual void StartOutOfBubblesSequence() = 0;
    virtual void OnGameContinued() = 0;

    /// The terms of a message box with a picture. Without `decline` it has one button.
    struct Question {
        std::string_view title, message, accept, decline{};
    };
    virtual void Ask(const Question& question, Action onAccept) = 0;
};

}  // namespace Corvalis
