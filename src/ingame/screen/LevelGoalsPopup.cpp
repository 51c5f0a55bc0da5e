/*
 * Shows a start banner for each kind of goal in the level, waits for the banner to go, then closes
 * itself. SetGoals supplies the start type that AutoKill later uses to decide whether closing also
 * starts the game.
 */
#include "ingame/screen/LevelGoalsPopup.h"

#include "board/levels/LevelInfo.h"
#include "engine/data/ComponentRegistry.h"
#include "frontend/popups/SpineImagePopup.h"
#include "ingame/screen/GameScreen.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(LevelGoalsPopup);

namespace {

SpineImagePopType BannerFor(const LevelGoal& goal) {
    using enum SpineImagePopType;
    // Any goal that is neither of the two tested kinds gets the target banner.
    if (dynamic_cast<const ClearAllBubbleGoal*>(&goal)) return GameStartPopAll;
    return dynamic_cast<const CollectCollectablesGoal*>(&goal) ? GameStartPopCollect : GameStartPopTarget;
}

}  // namespace

void LevelGoalsPopup::OnCreate() {
    UseBackKey = false;
    Popup::OnCreate();
}

void LevelGoalsPopup::OnStart() {
    Popup::OnStart();
    StartRoutine(AutoKill());
}

void LevelGoalsPopup::SetGoals(const LevelInfo& info, START_TYPE type) {
    startType = type;
    for (const auto& goal : info.Goals) {
        const SpineImagePopType banner = BannerFor(*goal);
        // Two goals of the same kind would ask for the same banner, so one already set is skipped.
        if (!SpineImagePopup::isSet(banner)) SpineImagePopup::Show(banner, {}, true);
    }
}

Routine LevelGoalsPopup::AutoKill() {
    co_await EndOfFrame();
    // The current banner is captured once, so the wait ends with that one even if another follows
    // it.
    co_await Until([banner = SpineImagePopup::Inst] { return !banner; });
    // Both are read before Close, so nothing of the popup is needed afterwards.
    const auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get());
    const bool startsPlay = screen && startType == START_TYPE::ST_NORMAL;
    Close();
    if (startsPlay) screen->GameLogic->StartGame(START_TYPE::ST_NORMAL);
}

}  // namespace Corvalis
