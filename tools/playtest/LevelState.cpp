/*
 * Reads the running level's singletons and turns them into answers: whether a level is there, what
 * keeps it from waiting for the player, and its state as JSON. All but IsInLevel read
 * GameLogic::Inst or other singletons without a null check, so IsInLevel has to be asked first, as
 * WhyBusy and GameState do.
 */
#include "playtest/LevelState.h"

#include <nlohmann/json.hpp>

#include "board/BubblePool.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/levels/LevelJson.h"
#include "engine/core/TypeName.h"
#include "foundation/screens/BaseScreen.h"
#include "ingame/tutorial/AimingDemos.h"
#include "ingame/tutorial/TutorialUnmask.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/PlayScreen.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/Observation.h"

using namespace Corvalis;

namespace {

Json Board(const Level& level) {
    Json rows = Json::array();
    // At least levelInfo->Rows rows are written, even when the ground lies higher: a ground of 8
    // with 12 Rows gives 12 arrays.
    for (int row = 0; row < std::max(level.GetGround(), GameLogic::Inst->levelInfo->Rows); ++row) {
        Json& cells = rows.emplace_back(Json::array());
        for (int column = 0; column < level.RowWidth(row); ++column) {
            const Bubble* bubble = level.GetTile(row, column);
            const TilePtr tile = bubble ? bubble->GetTileInfo() : nullptr;
            // An empty cell is written as null and not left out, so that a cell's index in its row
            // stays its column.
            cells.push_back(tile ? LevelJson::Fields(*tile) : Json());
        }
    }
    return rows;
}

/// The goals popup goes away by itself.
bool IsPopupWaiting() {
    const Popup* top = BaseScreen::currBaseScreen ? BaseScreen::currBaseScreen->GetTop() : nullptr;
    return top && TypeName(typeid(*top)) != "LevelGoalsPopup";
}

bool IsTutorialArriving() {
    const AimingDemoPopup* demo = BaseScreen::GetPopup<AimingDemoPopup>();
    const TutorialUnmask* overlay = TutorialUnmaskMgr::Overlay();
    return (demo && demo->IsIntroducing()) || (overlay && !overlay->Object().IsActive());
}

}  // namespace

bool IsInLevel() {
    return GameLogic::Inst && GameLogic::Inst->level;
}

bool IsLevelInterrupted() {
    return IsPopupWaiting() || GameLogic::Inst->Screen().IsTutorialOverlayActive();
}

// The first reason that holds is returned, so the order matters. A tutorial still coming up is
// asked about before IsLevelInterrupted, which would otherwise report it as waiting for an answer.
// Judging does not count while a popup waits, since the level may then need the player to go on.
std::string WhyLevelIsBusy() {
    const GameLogic& rules = *GameLogic::Inst;
    if (!rules.IsTurnOver() || (rules.IsJudging() && !IsPopupWaiting())) return "a turn is under way";
    if (!GameScroll::Inst->IsAtRest()) return "the board is scrolling";
    if (PlayerBubbles::Inst->isProcessing()) return "the launcher is loading";
    if (IsTutorialArriving()) return "a tutorial is coming up";
    if (IsLevelInterrupted()) return "";
    // The treasure hunt waits outside the stack of popups.
    if (rules.IsDecided()) return OpenPopups().empty() ? "the level is ending" : "";
    if (!rules.GameStarted) return "the level is starting";
    return PlayerBubbles::Inst->CanShoot() ? "" : "the launcher is not ready";
}

bool IsScorePending() {
    // With no bubbles in the pool, all_of is true and only the collecting decides.
    const auto bubbles = BubblePool::Inst->Object().GetComponentsInChildren<Bubble>();
    return !std::ranges::all_of(bubbles, &Bubble::IsLive) || GameLogic::Inst->Screen().IsCollectInProgress();
}

Json LevelState() {
    const GameLogic& rules = *GameLogic::Inst;
    // The cast gives null when no bubble is loaded and when the loaded one has no colour, so
    // "loaded" is null in both cases.
    const auto* loaded = dynamic_cast<const ColorBubble*>(PlayerBubbles::Inst->CurrentBubble());
    const std::optional<Cell> landed = rules.LandedCell();
    return {
        {"level", rules.levelInfo->Number},
        {"outcome", rules.GameWon    ? "won"
                    : rules.GameLost ? "lost"
                                     : "playing"},
        {"score", rules.GameState.Score},
        {"shots", PlayerBubbles::Inst->NumBubblesLeft()},
        {"loaded", loaded ? Json(static_cast<int>(loaded->Type)) : Json()},
        {"landed", landed ? Json::array({landed->row, landed->column}) : Json()},
        {"board", Board(*rules.level)},
    };
}
