/*
 * Holds the steps that the map screens share: waiting until nothing claims the player's attention,
 * giving the box for a cleared level, and running one start sequence at a time. A win is passed
 * along in saved keys and the unlocked flag; ShowClearReward uses up the box's key, and ForgetWin
 * clears the rest at the end.
 */
#include "frontend/lobby/MapScreen.h"

#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "foundation/screens/ScreenTransition.h"
#include "frontend/lobby/ScopedInputLock.h"
#include "frontend/settings/SettingsPopup.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/results/ResultKeys.h"
#include "liveops/missions/MissionWidget.h"
#include "liveops/rewards/RewardPopup.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"

using namespace Corvalis;

namespace {

bool AreMissionsSettled() {
    // A screen without the widget counts as settled, so waiting there does not hang.
    const auto* missions = World::Get().FindComponent<MissionWidget>();
    return !missions || !missions->IsSettling();
}

}  // namespace

void MapScreen::Describe(Description& d) {
    BaseScreen::Describe(d);
    d.Handler("OnSettingsButtonPressed", this, &MapScreen::OnSettingsButtonPressed);
}

void MapScreen::OnSettingsButtonPressed() {
    Pop<SettingsPopup>();
}

void MapScreen::ReturnToLobby() {
    // Adds the component when the current screen has none, so any screen can be left this way.
    auto& transition = currBaseScreen->Object().GetOrAddComponent<ScreenTransition>();
    transition.Scene = SceneName::kLobby;
    transition.PerformTransition();
}

Wait MapScreen::UntilIdle() {
    return Until([] {
        return !isHasOpenedPopup() && !PropertyCollectAnimMgr::IsCollectInProgress() && AreMissionsSettled();
    });
}

bool MapScreen::IsClearRewardDue(int level) {
    // ForgetWin clears the unlocked flag, so a box must be shown before it is called.
    if (!UserInfoMgr::UnlockedNextLevel() || !Preferences::HasKey(PlayKey::kLevelClearReward)) return false;
    const LevelBasic* row = LevelBasicInfoMgr::GetInfo(level);
    return row && !row->rewardBox.empty();
}

Routine MapScreen::ShowClearReward(int level) {
    {
        // The missions' bars take a moment. A player who started a level meanwhile would miss the box.
        const ScopedInputLock lock(*this);
        co_await Until(&AreMissionsSettled);
    }
    co_await UntilIdle();
    // Checked again because the waits above leave time for the box to be given elsewhere. It also
    // ensures that the row read next exists.
    if (!IsClearRewardDue(level)) co_return;
    RewardPopup::Pop([box = LevelBasicInfoMgr::GetInfo(level)->rewardBox](RewardPopup* popup) {
        // Dropping the key as the popup is filled makes IsClearRewardDue false from then on, so
        // the box is not given twice.
        Preferences::DeleteKey(PlayKey::kLevelClearReward);
        popup->SetInfo(box, false);
    });
    co_await UntilIdle();
}

bool MapScreen::IsNextLevelRequested() {
    return Preferences::HasKey(ResultKey::kSetNextLevelPop);
}

void MapScreen::ForgetWin() {
    Preferences::DeleteKey(ResultKey::kSetNextLevelPop);
    UserInfoMgr::SetUnlockedNextLevel(false);
}

void MapScreen::RunStartSequence(Routine sequence) {
    startSequence_.Stop();
    startSequence_ = StartRoutine(std::move(sequence));
}
