/*
 * Writes a board as the cells of a text map, either from the running level's bubbles or from a
 * TurnModel. Each TextOf fills a LevelMap::MapCell and lets ToText spell it. NumbersCheck compares
 * the two texts cell by cell, so a change to how one side writes a state needs its match on the
 * other, or boards that agree will be reported as different.
 */
#include "playtest/boards/BoardText.h"

#include "board/bubbles/Bubble.h"
#include "board/covers/CreatureCovers.h"
#include "board/covers/ShieldCover.h"
#include "board/grid/Level.h"
#include "board/turn/TurnModel.h"
#include "levelc/MapCell.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

namespace {

LevelMap::MapCell CellOf(const TileInfo* tile) {
    LevelMap::MapCell cell;
    // This cast stands apart from the chain below, so a tile can give both a counter and a kind. A
    // null tile fails every cast and yields a default cell.
    if (const auto* covered = dynamic_cast<const CoveredTileInfo*>(tile))
        cell.counterNum = covered->counterNum;
    if (const auto* color = dynamic_cast<const BubbleTileInfo*>(tile)) {
        cell.kind = color->Type;
        cell.holdsFriend = color->collectable;
    } else if (const auto* blocker = dynamic_cast<const BlockerTileInfo*>(tile)) {
        cell.kind = blocker->BubbleType;
    } else if (const auto* booster = dynamic_cast<const BoosterTileInfo*>(tile)) {
        cell.kind = booster->BubbleType;
        cell.direction = booster->startDir;
    } else if (const auto* collectable = dynamic_cast<const CollectableTileInfo*>(tile)) {
        cell.kind = collectable->Type;
    }
    return cell;
}

std::string TextOf(const Bubble* bubble) {
    if (!bubble) return ".";
    LevelMap::MapCell cell = CellOf(bubble->GetTileInfo().get());
    cell.cover = bubble->coverType;
    // A bubble without a cover object counts as state 0.
    const int state = bubble->cover ? bubble->cover->State() : 0;
    // Metal takes its number from the live cover, replacing the one that CellOf read from the
    // tile.
    if (cell.cover == CoverType::Metal) cell.counterNum = state;
    if (bubble->GetCover<CreatureCover>() && state == 0)
        cell.cover = IsLeaf(cell.cover) ? CoverType::Leaf : CoverType::Web;
    // A broken shield only has its clip to finish.
    if (cell.cover == CoverType::Shield && state <= 0) cell.cover = CoverType::None;
    // This comes after a broken shield has been turned into None, so only a shield with a state
    // from 1 to kTouches - 1 gets the mark.
    const bool isCracked = cell.cover == CoverType::Shield && state < ShieldCover::kTouches;
    return cell.ToText() + (isCracked ? "'" : "");
}

std::string TextOf(const TurnCell& cell) {
    if (!cell.IsPresent()) return ".";
    LevelMap::MapCell map;
    map.cover = cell.cover;
    map.direction = cell.direction;
    map.holdsFriend = cell.holdsFriend;
    if (cell.piece == Piece::Color) {
        map.kind = cell.color;
    } else if (cell.piece == Piece::Blocker) {
        // The flag becomes a number: an open Mummy gives 1, while a closed one, or an open blocker
        // of a kind not listed, gives 0.
        map.kind = cell.blocker;
        // As a tile record keeps the state of what acts on its own.
        map.counterNum = cell.isOpen && (cell.blocker == BlockerBubbleType::Mummy ||
                                         cell.blocker == BlockerBubbleType::Slime ||
                                         cell.blocker == BlockerBubbleType::SWBlackHoleBubble);
    } else if (cell.piece == Piece::Booster) {
        map.kind = cell.booster;
    } else if (cell.piece == Piece::Collectable) {
        // For a collectable the model's color field holds the collectable's type, hence the cast.
        map.kind = static_cast<CollectableBubbleType>(cell.color);
    } else {
        return "?";
    }
    // This must follow the branches above, since a counter or metal cover's number takes the place
    // of the blocker's open flag.
    if (cell.cover == CoverType::Counter || cell.cover == CoverType::Metal) map.counterNum = cell.coverState;
    // Only the spider and the beetle read this; for other covers a state of 0 does not mean that a
    // creature has left.
    const bool hasLeft = cell.coverState == 0;
    if (cell.cover == CoverType::Spider && hasLeft) map.cover = CoverType::Web;
    if (cell.cover == CoverType::Beetle && hasLeft) map.cover = CoverType::Leaf;
    const bool isCracked = cell.cover == CoverType::Shield && cell.coverState < ShieldCover::kTouches;
    return map.ToText() + (isCracked ? "'" : "");
}

}  // namespace

std::string BoardText(const TurnModel& model) {
    std::string text;
    for (int row = 0; row < model.Ground(); ++row) {
        for (int column = 0; column < model.RowWidth(row); ++column) {
            // No separator goes before the first cell. A row's first cell is parted by " | " and
            // the others by a space, so rows "a b" and "c" give "a b | c". CellsOf splits the
            // result at spaces, so a cell's text must have none in it, and an empty cell still
            // needs its ".".
            if (!text.empty()) text += column == 0 ? " | " : " ";
            text += TextOf(model.At({row, column}));
        }
    }
    return text;
}

std::string BoardText() {
    // Needs a running level: neither GameLogic::Inst nor its level is checked for null.
    const Level& level = *GameLogic::Inst->level;
    std::string text;
    for (int row = 0; row < level.GetGround(); ++row) {
        for (int column = 0; column < level.RowWidth(row); ++column) {
            if (!text.empty()) text += column == 0 ? " | " : " ";
            text += TextOf(level.GetTile(row, column));
        }
    }
    return text;
}
