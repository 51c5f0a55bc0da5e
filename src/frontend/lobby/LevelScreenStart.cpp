// What the lobby does each time that the player arrives in it.

#include <algorithm>

#include "backend/records/UserInfoMgr.h"
#include "foundation/log/Qel.h"
#include "foundation/util/DateText.h"
#include "frontend/lobby/LevelScreen.h"
#include "frontend/lobby/ScopedInputLock.h"
#include "frontend/map/LevelAvatar.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelScrollCtrl.h"
#include "frontend/map/MapLevels.h"
#include "frontend/widgets/Countdown.h"
#include "ingame/results/PiggyBank.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "liveops/hunts/CollectItemEventPopup.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/hunts/TreasureHunt.h"
#include "liveops/rewards/OwedBoxes.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/PiggyBankAccounPopup.h"
#include "liveops/wheels/RoulettePopup.h"
#include "platform/Preferences.h"

namespace {

constexpr float kMapSettleSeconds = 0.1f;
// The start sequence does not look for a gift box after a win below this level.
constexpr int kFirstLevelWithBox = 2;
constexpr int kFirstFreeCoinsLevel = 19;

constexpr int kFirstWelcomeBackLevel = 30;
// Counted from the last recorded login. CheckWelcomeBack rewards only the time beyond it.
constexpr std::chrono::hours kLongAbsence{72};
constexpr int kFewestWelcomeBubbles = 3;
constexpr int kMostWelcomeBubbles = 5;

// Plain function pointers, so the table can hold static functions and lambdas without captures,
// but nothing that carries state.
struct AutomaticPopup {
    bool (*isDue)();
    void (*open)();
};

// Gives Pop the bare signature that AutomaticPopup::open needs.
template <class T>
void OpenPlain() {
    BaseScreen::Pop<T>();
}

bool AreFreeCoinsOffered() {
    return UserInfoMgr::NextLevel() >= kFirstFreeCoinsLevel && FreeCoinPopup::isShowAdsPop();
}

/// In the order in which they open.
const AutomaticPopup kAutomaticPopups[] = {
    {&OwedBoxes::Any, &RewardPopup::PopOwedBoxes},
    {[] { return AttendancePopup::GetDailyRewardIndex() >= 1; },
     [] { BaseScreen::Pop<AttendancePopup>(&AttendancePopup::Init); }},
    {&RoulettePopup::isCanSpin, &OpenPlain<RoulettePopup>},
    {&Corvalis::PiggyBank::IsFull, &OpenPlain<PiggyBankAccounPopup>},
    {&CollectItemInfoMgr::IsGoalReached, &OpenPlain<CollectItemEventPopup>},
    {&AreFreeCoinsOffered, &OpenPlain<FreeCoinPopup>},
};

/// The level after the one played last, but never a locked one.
int ChooseLevelToPlay() {
    const int current = MapLevels::Current();
    // A stored choice beyond the current level would point at a locked one, so it is overwritten.
    // The return reads the choice again to pick up the correction, and raises anything below 1 to
    // 1.
    if (UserInfoMgr::NextPlayLevel() > current) Preferences::SetInt(SaveKey::kNextPlayingLevel, current);
    return std::max(UserInfoMgr::NextPlayLevel(), 1);
}

}  // namespace

// The order matters: the avatar is placed, the box for the win is given, the automatic popups
// follow, and only then does the avatar walk on. Each step ends before the next begins, so popups
// do not pile up.
Routine LevelScreen::eStartSequence() {
    const int nextPlay = ChooseLevelToPlay();
    // A player who has won every level stands on the last.
    const int standingOn = std::min(nextPlay, LevelScrollCtrl::LastLevel());
    co_await PlaceAvatar(standingOn);

    // MapLevels::Current has already moved on after a win, so the level won is the one before: at
    // level 8, the box of level 7 is looked up.
    if (const int won = MapLevels::Current() - 1;
        UserInfoMgr::UnlockedNextLevel() && won >= kFirstLevelWithBox) {
        co_await PauseLocked();
        if (IsClearRewardDue(won)) co_await ShowClearReward(won);
    }
    co_await OpenAutomaticPopups();
    co_await WalkAvatar(standingOn);

    if (MapLevels::Current() == 1 || IsNextLevelRequested()) {
        co_await UntilIdle();
        // Passes nextPlay and not standingOn: a player past the last level then gets the message
        // that there are no more, rather than the last level again.
        StartLevelPop(nextPlay);
    }
    // Comes last because the box check above still needs the win. A sequence that is stopped
    // earlier leaves the win for the next run.
    ForgetWin();
}

// Input stays locked until the routine ends, through the wait as well, so the player cannot start
// a level while the avatar is hidden.
Routine LevelScreen::PlaceAvatar(int level) {
    const ScopedInputLock lock(*this);
    const Ref<LevelScrollCtrl> map = LevelScrollCtrl::Inst;
    const Ref<LevelAvatar> avatar = &map->GetAvatar();
    avatar->Object().SetActive(false);
    CheckWelcomeBack();
    CheckVIPSubscribed(true);
    map->MovePositionAtButton(level);
    // Gives the map time to settle after the move before buttons are looked up and positions are
    // measured.
    co_await Seconds(kMapSettleSeconds);

    // Only a map without levels lacks the button.
    if (const LevelButton* target = map->GetLevelButton(level)) {
        const LevelButton* start = map->GetLevelButton(UserInfoMgr::LastSelectedLevel());
        avatar->PlaceAt(start ? *start : *target);
        // Starts from the level last selected, so that WalkAvatar can later hop to the target. If
        // that is too far, or is the target itself, the avatar stands on the target at once and no
        // walk follows.
        if (!avatar->CanWalkTo(*target)) avatar->PlaceAt(*target);
        avatar->Object().SetActive(true);
    }
    CheckTreasureHunt();
}

Routine LevelScreen::OpenAutomaticPopups() {
    for (const AutomaticPopup& popup : kAutomaticPopups) {
        // Waits before the test, not after it, since the popup that was just closed may have
        // changed whether the next one is due.
        co_await UntilIdle();
        if (popup.isDue()) popup.open();
    }
    co_await UntilIdle();
}

Routine LevelScreen::WalkAvatar(int level) {
    LevelAvatar& avatar = LevelScrollCtrl::Inst->GetAvatar();
    const LevelButton* target = LevelScrollCtrl::Inst->GetLevelButton(level);
    if (!target || !avatar.CanWalkTo(*target)) co_return;
    avatar.WalkTo(*target);
    // The pause of 0.7 s is shorter than the walk, which takes 0.5 s of waiting and 0.8 s of
    // hopping, so the sequence goes on while the avatar is still moving.
    co_await PauseLocked();
}

Routine LevelScreen::PauseLocked() {
    const ScopedInputLock lock(*this);
    co_await Seconds(kPauseSeconds);
}

void LevelScreen::CheckWelcomeBack() {
    UserInfo& user = UserInfoMgr::UserInfo();
    const DateTime now = UserInfo::Now();
    // Holds no value when no date can be worked out from the record, and then no welcome is given.
    const auto missedSince = DateAfter(user.lastLoginTime, kLongAbsence);
    if (missedSince && now > *missedSince && user.next_level >= kFirstWelcomeBackLevel) {
        // Whole days beyond the 72 hours add to the three bubbles. After 100 hours away, 28 hours
        // are left over, which makes one day and 4 bubbles; after six days, 3 + 3 is capped at 5.
        const int days = std::chrono::floor<std::chrono::days>(now - *missedSince).count();
        user.welcomeback_bubble = std::min(kFewestWelcomeBubbles + days, kMostWelcomeBubbles);
        LevelScrollCtrl::Inst->GetAvatar().OnWelcomeBackImage();
    }
    // Written on each run, after the comparison, so the next absence is counted from now and the
    // same one is not rewarded twice.
    user.lastLoginTime = DateToText(now);
    UserInfoMgr::save();
}

void LevelScreen::CheckTreasureHunt() {
    MarkTreasure();
    const int chest = TreasureHunt::MarksOnMap(MapLevels::Current()).chest;
    if (chest != 0 && !LevelScrollCtrl::Inst->GetLevelButton(chest))
        Qel::LogErrorFormat("btn == null {}", chest);
}

void LevelScreen::MarkTreasure() {
    // A mark of a hunt that has just ended would still take the player to it.
    TreasureHunt::EndIfOver();
    ShowTreasureMarks();
}

void LevelScreen::ShowTreasureMarks() {
    const TreasureHunt::Marks marks = TreasureHunt::MarksOnMap(MapLevels::Current());
    treasureButton_->SetActive(marks.chest != 0 || marks.key != 0);
    for (LevelButton* button : LevelScrollCtrl::Inst->LevelButtons()) {
        // Sets every button, not just the marked ones, so a mark that has moved or gone is cleared
        // from its old place. Zero stands for no mark.
        button->ActiveTreasureHuntBox(button->NumLevel == marks.chest);
        button->ActiveTreasureHuntKey(button->NumLevel == marks.key);
    }
}

void LevelScreen::HideRunOutKey() {
    // The hunt itself ends at the next start of the lobby, or at the next win below the key.
    if (treasureButton_->IsActive() && TreasureHunt::MarksOnMap(MapLevels::Current()).key == 0)
        ShowTreasureMarks();
}
