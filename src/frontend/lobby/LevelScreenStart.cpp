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
#include "liveops/shop/PiggyBankAccounPopup.h"
#include "liveops/wheels/RoulettePopup.h"
#include "platform/Preferences.h"

namespace {

constexpr float kMapSettleSeconds = 0.1f;
constexpr int kFirstLevelWithBox = 2;
constexpr int kFirstFreeCoinsLevel = 19;

constexpr int kFirstWelcomeBackLevel = 30;
constexpr std::chrono::hours kLongAbsence{72};
constexpr int kFewestWelcomeBubbles = 3;
constexpr int kMostWelcomeBubbles = 5;

struct AutomaticPopup {
    bool (*isDue)();
    void (*open)();
};

template <class T>
void OpenPlain() {
    BaseScreen::Pop<T>();
}

bool AreFreeCoinsOffered() {
    return UserInfoMgr::NextLevel() >= kFirstFreeCoinsLevel && FreeCoinPopup::isShowAdsPop();
}

/// In the order in which they open.
const AutomaticPopup kAutomaticPopups[] = {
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
    if (UserInfoMgr::NextPlayLevel() > current) Preferences::SetInt(SaveKey::kNextPlayingLevel, current);
    return std::max(UserInfoMgr::NextPlayLevel(), 1);
}

bool IsChestWaiting(const UserInfo& user) {
    return !user.already_treasurehunted && user.treasurehunt_box_level != 0 &&
           user.treasurehunt_key_level == 0;
}

bool IsKeyWaiting(const UserInfo& user) {
    return !user.already_treasurehunted && user.treasurehunt_key_level >= MapLevels::Current();
}

}  // namespace

Routine LevelScreen::eStartSequence() {
    const int nextPlay = ChooseLevelToPlay();
    // A player who has won every level stands on the last.
    const int standingOn = std::min(nextPlay, LevelScrollCtrl::LastLevel());
    co_await PlaceAvatar(standingOn);

    if (const int won = MapLevels::Current() - 1;
        UserInfoMgr::UnlockedNextLevel() && won >= kFirstLevelWithBox) {
        co_await PauseLocked();
        if (IsClearRewardDue(won)) co_await ShowClearReward(won);
    }
    co_await OpenAutomaticPopups();
    co_await WalkAvatar(standingOn);

    if (MapLevels::Current() == 1 || IsNextLevelRequested()) {
        co_await UntilIdle();
        StartLevelPop(nextPlay);
    }
    ForgetWin();
}

Routine LevelScreen::PlaceAvatar(int level) {
    const ScopedInputLock lock(*this);
    const Ref<LevelScrollCtrl> map = LevelScrollCtrl::Inst;
    const Ref<LevelAvatar> avatar = &map->GetAvatar();
    avatar->Object().SetActive(false);
    CheckWelcomeBack();
    CheckVIPSubscribed(true);
    map->MovePositionAtButton(level);
    co_await Seconds(kMapSettleSeconds);

    // Only a map without levels lacks the button.
    if (const LevelButton* target = map->GetLevelButton(level)) {
        const LevelButton* start = map->GetLevelButton(UserInfoMgr::LastSelectedLevel());
        avatar->PlaceAt(start ? *start : *target);
        if (!avatar->CanWalkTo(*target)) avatar->PlaceAt(*target);
        avatar->Object().SetActive(true);
    }
    CheckTreasureHunt();
}

Routine LevelScreen::OpenAutomaticPopups() {
    for (const AutomaticPopup& popup : kAutomaticPopups) {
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
    co_await PauseLocked();
}

Routine LevelScreen::PauseLocked() {
    const ScopedInputLock lock(*this);
    co_await Seconds(kPauseSeconds);
}

void LevelScreen::CheckWelcomeBack() {
    UserInfo& user = UserInfoMgr::UserInfo();
    const DateTime now = UserInfo::Now();
    const auto missedSince = DateAfter(user.lastLoginTime, kLongAbsence);
    if (missedSince && now > *missedSince && user.next_level >= kFirstWelcomeBackLevel) {
        const int days = std::chrono::floor<std::chrono::days>(now - *missedSince).count();
        user.welcomeback_bubble = std::min(kFewestWelcomeBubbles + days, kMostWelcomeBubbles);
        LevelScrollCtrl::Inst->GetAvatar().OnWelcomeBackImage();
    }
    user.lastLoginTime = DateToText(now);
    UserInfoMgr::save();
}

void LevelScreen::CheckTreasureHunt() {
    TreasureHunt::EndIfOver();
    MarkTreasure();
    const UserInfo& user = UserInfoMgr::UserInfo();
    if (IsChestWaiting(user) && !LevelScrollCtrl::Inst->GetLevelButton(user.treasurehunt_box_level))
        Qel::LogErrorFormat("btn == null {}", user.treasurehunt_box_level);
}

void LevelScreen::MarkTreasure() {
    const UserInfo& user = UserInfoMgr::UserInfo();
    treasureButton_->SetActive(IsChestWaiting(user) || IsKeyWaiting(user));
    LevelButton* chest = LevelScrollCtrl::Inst->GetLevelButton(user.treasurehunt_box_level);
    if (chest && IsChestWaiting(user)) chest->ActiveTreasureHuntBox();
    LevelButton* key = LevelScrollCtrl::Inst->GetLevelButton(user.treasurehunt_key_level);
    if (key && IsKeyWaiting(user)) key->ActiveTreasureHuntKey();
}
