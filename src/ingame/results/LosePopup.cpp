/*
 * Fills the popup for a lost level: after the base class has set itself up, OnCreate clears the
 * jolt progress, then shows the level's title and goal and updates the fail log.
 */
#include "ingame/results/LosePopup.h"

#include "backend/records/UserInfoMgr.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "ingame/results/LevelFlow.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(LosePopup);

void LosePopup::Describe(Description& d) {
    EndGamePopup::Describe(d);
    d.Field("goalText", goalText);
    d.Field("goalImage", goalImage_);
}

void LosePopup::Pop(std::function<void(LosePopup*)> onComplete) {
    Open("Popups/LosePopupWithMrec", std::move(onComplete));
}

void LosePopup::OnCreate() {
    EndGamePopup::OnCreate();
    UserInfoMgr::UserInfo().joltEventLevel = 0;
    const GameLogic* logic = GameLogic::Inst;
    // Without a running game or its level data the texts stay as they were and no fail log is
    // updated; the reset above has happened by then.
    if (!logic || !logic->levelInfo) return;
    LevelFlow::ShowTitle(*title, logic->levelInfo->Number);
    LevelFlow::ShowGoal(*goalText, *goalImage_, *logic->levelInfo);
    logic->UpdateLevelFailLog();
}

}  // namespace Corvalis
