/*
 * Looks across scenes, popups, input and the level to tell what the game shows and whether it
 * waits for the player. WhyBusy tries one cause after another and returns the first that holds.
 * GameState gathers the readings into one JSON object and, in a level, merges LevelState into it.
 */
#include "playtest/Observation.h"

#include <nlohmann/json.hpp>

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/Transition.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/wheels/BubbleRoulettePopup.h"
#include "playtest/Controls.h"
#include "playtest/LevelState.h"

namespace {

bool IsAnyViewScrolling() {
    return std::ranges::any_of(World::Get().FindComponents<ScrollView>(), &ScrollView::IsGliding);
}

}  // namespace

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    if (!BaseScreen::currBaseScreen) return names;
    const auto& stack = BaseScreen::currBaseScreen->CurrentPopups;
    // One that is outside the stack, as the treasure hunt's is, lies beneath it.
    for (Popup* popup : World::Get().FindComponents<Popup>()) {
        // Popups that are closing, or have no parent screen, are left out here. Those already in
        // the stack are skipped so that none is named twice.
        if (popup->ParentScreen && !popup->IsClosing() &&
            std::ranges::count(stack, popup, &Ref<Popup>::Get) == 0)
            names.push_back(TypeName(typeid(*popup)));
    }
    for (const Popup* popup : stack) {
        if (popup) names.push_back(TypeName(typeid(*popup)));
    }
    return names;
}

int LockCount() {
    return BaseScreen::currBaseScreen ? BaseScreen::currBaseScreen->LockCount : 0;
}

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const Control& control : ReachableControls()) names.push_back(control.name);
    return names;
}

std::string WhyBusy() {
    const BaseScreen* screen = BaseScreen::currBaseScreen;
    // This test must stay first: the lines below use the screen without checking it for null.
    if (!screen || Scenes::IsLoading() || Transition::IsIng()) return "it is between scenes";
    if (!AdvertisementMgr::isDestroyed() && AdvertisementMgr::Get()->IsBusy()) return "an advert is showing";
    if (screen->OpeningPopup != 0) return "a popup is opening";
    // Locks count only when no popup is on top. A screen with one lock beneath an open popup is
    // not busy for that, since the popup can still be answered.
    if (!InputDispatcher::Current() || (screen->LockCount != 0 && !screen->GetTop()))
        return "its input is locked";
    if (const auto* wheel = BaseScreen::GetPopup<WheelPopup>(); wheel && wheel->isSpining)
        return "a wheel is turning";
    if (BaseScreen::GetPopup<BubbleRoulettePopup>()) return "the bubble wheel spins by itself";
    // IsInLevel guards both level questions, which read GameLogic::Inst unchecked. The level's own
    // reason goes before falling bubbles, so a turn under way is reported as such.
    if (IsInLevel() && !WhyLevelIsBusy().empty()) return WhyLevelIsBusy();
    if (IsInLevel() && IsScorePending()) return "bubbles are still falling";
    if (const auto* reward = BaseScreen::GetPopup<RewardPopup>(); reward && reward->IsOpeningBox())
        return "a gift box is opening";
    if (IsAnyViewScrolling()) return "a list is scrolling";
    // Only outside a level does a lack of controls mean busy, since in a level the player can
    // still aim and shoot on the board.
    if (!IsInLevel() && ReachableControls().empty()) return "no control is within reach";
    return "";
}

Json GameState() {
    // The record is parsed from its text so that it nests as JSON and does not appear as one
    // quoted string.
    Json state{
        {"scene", Scenes::Current()},
        {"popups", OpenPopups()},
        {"locks", LockCount()},
        {"controls", ControlNames()},
        {"record", Json::parse(UserInfoMgr::UserInfo().ToJsonString())},
    };
    // update would replace a key that both objects have, so LevelState's names must differ from
    // those above.
    if (IsInLevel()) state.update(LevelState());
    return state;
}
