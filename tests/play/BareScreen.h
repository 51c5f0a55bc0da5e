/*
 * Takes the place of a full game screen, so that the rules can run with nothing shown. Wins,
 * losses and great shots are counted in public fields, display calls do nothing, and the collect
 * effects each run as a one-second Fly routine. Locks and flights are plain counts, which
 * IsInputLocked and IsCollectInProgress turn into answers.
 */
#pragma once

#include "foundation/screens/BaseScreen.h"
#include "play/PlayScreen.h"

/// A screen for the playfield alone. It has no displays or popups, and its flights only take time.
class BareScreen final : public BaseScreen, public Corvalis::PlayScreen {
public:
    // OpenWinPopup and StartWinSequence both raise wins, so a game that calls both counts 2.
    int wins = 0, losses = 0, greatShots = 0;
    /// What the present step of the collect-item event takes, if the event is on.
    std::optional<int> diamondsWanted;

    // Locks nest: after two calls, input stays locked until UnlockInput has run twice.
    void LockInput() override { ++LockCount; }
    void UnlockInput(bool force) override;
    bool IsInputLocked() const override { return LockCount > 0; }
    bool HasOpenPopup() const override { return false; }
    bool CanPlayerShoot() const override;
    void PressBoosterButton(Corvalis::PurchasableBoosterBubbleType) override;

    void UpdateScore(int) override {}
    void ShowScoreText(int, Vec2, float) override {}
    void FadeTopBar(bool) override {}
    void AnnounceGreatShot() override { ++greatShots; }
    void AnnounceGameEnd() override {}
    void ShowSkipButton(bool) override {}

    bool IsCollectInProgress() const override { return flights_ > 0; }
    // The callback runs about a second later, at the end of Fly, and not within this call.
    void CollectBalls(Vec2, int, Action onComplete) override { StartRoutine(Fly(onComplete)); }
    void CollectDiamond(Vec2, Action onComplete) override { StartRoutine(Fly(onComplete)); }
    void BubbleCloneToScoreEffect(Corvalis::Bubble&, Action onComplete) override {
        StartRoutine(Fly(onComplete));
    }
    void BubbleCloneToFalling(Corvalis::Bubble&) override {
        // Nothing waits for this effect, but its flight still counts as a collect in progress.
        StartRoutine(Fly([] {}));
    }
    std::optional<int> DiamondsForReward() const override { return diamondsWanted; }

    void OnGameRestarted() override;
    bool InitializeLevel() override;
    void PresentLevel(Corvalis::START_TYPE) override {}
    void RunTutorial(Action onComplete) override;
    bool IsTutorialOverlayActive() const override { return false; }
    void HideTutorialOverlay() override {}
    void OpenWelcomeBackPopup() override {}

    void StoreProgress() override {}
    void OpenLevelCompletedAnimation() override {}
    void CloseLevelCompletedAnimation() override {}
    void OpenWinPopup() override { ++wins; }
    void StartWinSequence() override { ++wins; }
    void StartOutOfBubblesSequence() override { ++losses; }
    void OnGameContinued() override {}
    void Ask(const Question&, Action) override {}

private:
    void OnStart() override;
    Routine Fly(Action onComplete);

    int flights_ = 0;
};
