#pragma once

#include <memory>

#include "foundation/screens/BaseScreen.h"
#include "play/PlayScreen.h"

class CheckForFreeLives;
class Label;
class ObjectPool;

namespace Corvalis {

class GameLogic;
class GameUi;
class InGameBoostersWidget;
class LevelGoalsWidget;
class PlayerBubbles;
class Playfield;
struct LevelInfo;

/// The screen on which levels are played. It sets each level up, shows what the rules report, and runs the
/// popups at the end. Each group of members below has a source file of its own.
///
/// Its input lock only counts: popups and buttons go on taking touches, and each game action tests the lock.
class GameScreen final : public BaseScreen, public PlayScreen {
public:
    /// The level to play when none has been selected.
    int LevelNum = 1;
    Ref<Corvalis::GameLogic> GameLogic;
    Ref<Corvalis::PlayerBubbles> PlayerBubbles;
    Ref<Corvalis::LevelGoalsWidget> LevelGoalsWidget;
    Ref<CheckForFreeLives> FreeLivesChecker;
    /// Null when the selected level could not be loaded.
    std::shared_ptr<LevelInfo> levelInfo;
    /// In this attempt at the level.
    bool hasSpunBubbleWheel = false;

    // GameScreen.cpp

    /// Null on any other screen.
    static GameScreen* Current();

    bool IsLockInput() const override { return LockCount != 0; }
    bool IsInputLocked() const override { return LockCount > 0; }
    void LockInput() override;
    void UnlockInput(bool force = false) override;
    bool HasOpenPopup() const override { return OpeningPopup > 0 || !CurrentPopups.empty(); }
    bool CanPlayerShoot() const override;
    bool ShowsBannerWithPopups() const override { return false; }

    /// Loads the booster into the launcher, or starts the undo. False when that cannot be done now.
    bool ApplyBooster(PurchasableBoosterBubbleType type);
    void PressBoosterButton(PurchasableBoosterBubbleType type) override;

    void OnPauseButtonPressed();
    void OnClickCollectInfomation();
    void OnClickTest();
    void OnSkipBtn();
    void OpenCoinsPopup();
    /// Giving a level up costs nothing.
    void PenalizePlayer() {}

    /// The top canvas shows the player's coins over the popups.
    void OpenTopCanvas() { TopCanvas->SetActive(true); }
    void CloseTopCanvas() { TopCanvas->SetActive(false); }
    /// For a popup's creation hook: shows it until that popup closes. Does nothing on other screens.
    static void ShowTopCanvasWith(Popup& popup);

    void Describe(Description& d) override;

    // LevelStart.cpp

    bool InitializeLevel() override;
    void PresentLevel(START_TYPE type) override;
    void OnGameRestarted() override;
    void RunTutorial(Action onComplete) override;
    bool IsTutorialOverlayActive() const override;
    void HideTutorialOverlay() override;
    void OpenWelcomeBackPopup() override;
    /// Scrolls to the board's own ground, as the end of a turn does.
    void ClearGrid();

    // Displays.cpp

    void UpdateScore(int total) override;
    void ShowScoreText(int score, Vec2 position, float seconds) override;
    void FadeTopBar(bool isAiming) override;
    void AnnounceGreatShot() override;
    void AnnounceGameEnd() override;
    void ShowSkipButton(bool isShown) override;
    bool IsCollectInProgress() const override;
    void CollectBalls(Vec2 from, int amount, Action onComplete) override;
    void CollectDiamond(Vec2 from, Action onComplete) override;
    void BubbleCloneToScoreEffect(Bubble& bubble, Action onComplete) override;
    void BubbleCloneToFalling(Bubble& bubble) override;
    std::optional<int> DiamondsForReward() const override;
    void Ask(const Question& question, Action onAccept) override;

    // Shaking.cpp

    /// Jolts each bubble of that row that stands within a column of the shot, away from the shot. A row off
    /// the grid has none.
    void MoveNeighbours(const Bubble& shot, int row, float strength);
    /// The same for one bubble.
    static void ShakeBubble(const Bubble& shot, Bubble& bubble, float strength);

    // LevelEnd.cpp

    void OpenLevelCompletedAnimation() override;
    void CloseLevelCompletedAnimation() override;
    void StartWinSequence() override;
    /// Stores the result; then come the piggy bank and the treasure hunt, when they are due, and the win
    /// popup.
    void StoreProgress() override;
    void OpenWinPopup() override;
    void StartOutOfBubblesSequence() override;
    void OpenOutOfBubblesPopup();
    void OnGameContinued() override;
    void OpenLosePopup();

private:
    struct WinResult {
        int level, score, stars;
    };

    // GameScreen.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // LevelStart.cpp
    void OnStart() override;
    int SelectedLevel() const;
    bool LoadLevel(int levelNum);
    void ResetDisplays();

    // LevelEnd.cpp
    Routine OpenWinPopupAsync();
    Routine OpenOutOfBubblesPopupAsync();
    void OnApplicationQuit() override;
    /// Gives the result of the level that has been won.
    WinResult StoreResult();
    Routine FeedPiggyBank(WinResult result);
    void ShowTreasureHunt(WinResult result);
    void ShowResult(WinResult result);
    void After(std::string_view event, Action next);

    Ref<Playfield> playfield;
    Ref<Corvalis::GameUi> GameUi;
    Ref<InGameBoostersWidget> inGameBoostersWidget;
    Ref<ObjectPool> ScoreTextPool;
    Ref<SceneObject> topBar, TopCanvas, skipBtn, testButton;
    Ref<Label> levelText;
    /// Shown from the win until its fireworks are over.
    Ref<SceneObject> levelCompletedAnimation;
    bool isResultStored_ = false;
    bool isProgressStored_ = false;
};

}  // namespace Corvalis
