#pragma once

#include "frontend/lobby/MapScreen.h"

class EventButton;
class Label;
class LevelButton;
class ScaleTweener;
class TolvaneButton;

/// The lobby: the map of levels, the buttons of the features, and the popups that greet the player.
class LevelScreen final : public MapScreen {
public:
    /// Until the first lobby of this run of the game is left.
    static inline bool FirstEnter = true;

    /// Null on any other screen.
    static LevelScreen* Current();
    /// Opens a level's start popup on the current screen; beyond the last level, says that there are no more.
    static void StartLevelPop(int lv);
    /// Whether the level that has just been won has a gift box still to give.
    static bool isHaveLevelReward(int nextLevel);

    /// Shows the player's record afresh, and runs the start sequence.
    void Init();
    void OnProgressReplaced() override;
    void SetEventBtn();
    void SetTolvaneBtn();
    /// True while the free-coins button is locked.
    bool IsRewardedAdbtn() const;
    void OffStartPackageButton();
    /// Shows the VIP badge; with `checkTime`, first ends a membership that has run out.
    void CheckVIPSubscribed(bool checkTime);

    void OnAttendantButtonPressed();
    void OnStartPackageButtonPressed();
    void OnRouletteButtonPressed();
    void OnPiggyBankButtonPressed();
    void OnVIPButtonPressed();
    void OnCollectItemButtonPressed();
    void OnShopButtonPressed();
    void OnSpecialStageButtonPressed();
    void OnNextLevelPressed();
    void OnTreasureHuntPressed();
    void OnTestButtonPressed();
    void OnYoutubeBtnPressed();
    /// The lobby has neither that sign-in nor an advert of its own.
    void OnFaceBookLoiginButtonPressed() {}
    void CheckRewardAD() {}

    // LevelScreenStart.cpp

    Routine eStartSequence();
    void CheckWelcomeBack();
    void CheckTreasureHunt();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { FirstEnter = false; }

    static void PrepareFirstVisit();
    void ShowPiggyBank();
    void RefreshBadges();

    Routine PlaceAvatar(int level);
    Routine OpenAutomaticPopups();
    Routine WalkAvatar(int level);
    Routine PauseLocked();
    /// Brings the hunt up to date, then shows its marks.
    void MarkTreasure();
    void ShowTreasureMarks();
    /// A key that runs out while the map is shown takes its marks with it.
    void HideRunOutKey();

    Ref<SceneObject> StartPackageButton;
    Ref<::TolvaneButton> TolvaneButton;
    Ref<EventButton> AttendanceBtn;
    Ref<EventButton> DailyRouletteBtn;
    Ref<EventButton> RewardedAdBtn;
    Ref<EventButton> StarterPackageBtn;
    Ref<EventButton> PiggyBankEventBtn;
    Ref<EventButton> collectItemButton_;
    Ref<SceneObject> treasureButton_;
    Ref<SceneObject> videoButton_;
    Ref<SceneObject> TestButton;
    Ref<SceneObject> piggyBankBtn;
    Ref<ScaleTweener> piggyBankBtnTween;
    Ref<Label> piggyBankCoins;
    Ref<Label> NextLevelText;
};
