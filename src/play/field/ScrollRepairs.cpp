// The safety net that runs after every scroll.

#include "board/BubblePool.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/tween/Tweens.h"
#include "foundation/log/Qel.h"
#include "play/PlayScreen.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

// Works in three passes: it logs bubbles without a valid cell, lets the level validate itself, and
// then repairs hinges and stray bubbles one at a time. A failed validation adds one to the repair
// count, however much was wrong.
void GameScroll::FixHangPos() {
    for (const Bubble* bubble : level->GetBubbles()) {
        if (!bubble->IsOnGrid())
            Qel::LogErrorFormat("tile coordinate invalid : {0}  {1}", bubble->Row, bubble->Column);
    }
    if (!level->Validate(true)) ++repairCount_;
    for (Bubble* bubble : level->GetVisibleBubbles()) {
        // A bubble whose hang object is still tweening is away from its hinge on purpose, so it is
        // left alone.
        if (bubble->IsLive() && !Tweens::IsTweening(bubble->HangObject())) RepairHinge(*bubble);
    }
    const float bottomY = LevelUtils::CalculatePosition(GameLogic::layoutInfo, level->GetGround(), 0).y;
    // Goes through the pool's children and not the level's list, because a stray bubble is one
    // that the level no longer holds.
    for (Bubble* bubble : BubblePool::Inst->Object().GetComponentsInChildren<Bubble>())
        BubbleValidate(*bubble, bottomY);
}

void GameScroll::RepairHinge(Bubble& bubble) {
    // Up to half a tile of drift is tolerated: with tiles 60 wide, 30 passes and 31 is repaired.
    if (glm::distance(bubble.Position(), bubble.HangPosition()) <= GameLogic::layoutInfo.TileWidth / 2)
        return;
    bubble.PlaceAt(bubble.Position());
    ReportRepair("To far from hinge!!!");
}

// A bubble is sound when the tile at its cell holds that same bubble. One with a valid cell that
// the tile doesn't confirm is destroyed wherever it is, while one without a cell is destroyed only
// above the ground line, and not while a collect is in progress.
void GameScroll::BubbleValidate(Bubble& bubble, float bottomY) {
    if (level->GetTile(bubble.GetCell()) == &bubble || MayBeOffGrid(bubble)) return;
    if (bubble.IsOnGrid()) {
        ReportRepair(fmt::format("Ghost ball Bug!!!! Row {} Col {}", bubble.Row, bubble.Column));
    } else if (bubble.Position().y > bottomY && !gameLogic->Screen().IsCollectInProgress()) {
        ReportRepair(fmt::format("!!!Ghost ball Bug!!!! Row {} Col {}", bubble.Row, bubble.Column));
    } else {
        return;
    }
    gameLogic->DestroyBubble(&bubble, false, true, true);
}

// Lists the bubbles that have a good reason to be off the grid: those in the launcher, boosters,
// and those being shot, in flight, tweening, no longer live or held for the action after the
// scroll.
bool GameScroll::MayBeOffGrid(const Bubble& bubble) const {
    const bool isLaunchers = &bubble == playerBubbles->PrimaryBubble() ||
                             &bubble == playerBubbles->SecondaryBubble() ||
                             dynamic_cast<const PurchasableBoosterBubble*>(&bubble);
    return isLaunchers || bubble.shooting || !bubble.IsLive() || gameLogic->IsInScrollAfterAction(&bubble) ||
           gameLogic->IsInFlight(&bubble) || Tweens::IsTweening(bubble.Object());
}

void GameScroll::ReportRepair(const std::string& message) {
    ++repairCount_;
    Qel::LogError(message);
}

}  // namespace Corvalis
