// Building the turn model from a level file, or from the board that is being played.

#include <algorithm>

#include "board/boosters/BoosterBubble.h"
#include "board/boosters/MirrorBubble.h"
#include "board/bubbles/Bubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/OnceATurn.h"
#include "board/covers/BubbleCover.h"
#include "board/covers/HelmatCover.h"
#include "board/covers/IceCover.h"
#include "board/covers/ShieldCover.h"
#include "board/goals/LevelGoal.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "board/turn/KindRules.h"
#include "board/turn/TurnModel.h"
#include "engine/core/Random.h"

namespace Corvalis {

namespace {

/// The cover's state as a tile record gives it.
int CoverStateOf(CoverType cover, int counterNum) {
    // A rule with its own reading of the tile's number wins, and without one the number is
    // ignored: a cover of 3 touches starts at 3 whatever the tile says, and one with neither
    // starts at 0.
    const CoverRule& rule = RuleOf(cover);
    return rule.stateOfTile ? rule.stateOfTile(counterNum) : rule.touches;
}

// The cover is read apart from the chain below, so one tile can give both a cover and what stands
// under it. A tile that no branch of the chain knows leaves the piece at None, which counts as an
// empty cell.
TurnCell CellOf(const TileInfo* tile, const std::vector<ColorBubbleType>& colors) {
    TurnCell cell;
    if (const auto* covered = dynamic_cast<const CoveredTileInfo*>(tile)) {
        cell.cover = covered->CoverType;
        cell.coverState = CoverStateOf(covered->CoverType, covered->counterNum);
    }
    if (const auto* color = dynamic_cast<const BubbleTileInfo*>(tile)) {
        cell.piece = Piece::Color;
        cell.color = color->Type;
        cell.holdsFriend = color->collectable;
    } else if (const auto* random = dynamic_cast<const RandomBubbleTileInfo*>(tile)) {
        cell.piece = Piece::Color;
        const int count = static_cast<int>(colors.size());
        // A full random tile draws from the rules' generator, so the order in which tiles are read
        // decides which draw each gets. Other types pick by remainder: value 5 with four colours
        // gives index 1. The floor of 1 avoids a division by zero when no colours are listed,
        // where the next line falls back to red.
        const int index = random->Type == RandomBubbleType::FullRandom
                              ? Random::Rules().Range(0, count)
                              : static_cast<int>(random->Type) % std::max(count, 1);
        cell.color = colors.empty() ? ColorBubbleType::Red : colors[static_cast<size_t>(index)];
    } else if (const auto* blocker = dynamic_cast<const BlockerTileInfo*>(tile)) {
        cell.piece = Piece::Blocker;
        cell.blocker = blocker->BubbleType;
        // For a kind that unwraps when touched, 0 means already unwrapped, so the first touch to
        // reach it breaks it.
        cell.isOpen = blocker->counterNum != 0;
    } else if (const auto* booster = dynamic_cast<const BoosterTileInfo*>(tile)) {
        cell.piece = Piece::Booster;
        cell.booster = booster->BubbleType;
        cell.direction = booster->startDir;
    } else if (const auto* collectable = dynamic_cast<const CollectableTileInfo*>(tile)) {
        cell.piece = Piece::Collectable;
        cell.color = static_cast<ColorBubbleType>(collectable->Type);
    }
    return cell;
}

// The type is stored as a plain number that IsMet casts back according to the goal's kind. A goal
// of a class not tested here adds nothing, and the level is judged without it.
std::vector<TurnGoal> GoalsOf(const LevelInfo& info) {
    std::vector<TurnGoal> goals;
    for (const auto& goal : info.Goals) {
        const LevelGoal* any = goal.get();
        if (dynamic_cast<const ClearAllBubbleGoal*>(any)) {
            goals.push_back({TurnGoal::Kind::ClearAll});
        } else if (const auto* color = dynamic_cast<const CollectBubblesGoal*>(any)) {
            goals.push_back({TurnGoal::Kind::Color, static_cast<int>(color->Type), color->Amount});
        } else if (const auto* blocker = dynamic_cast<const CollectBlockersGoal*>(any)) {
            goals.push_back({TurnGoal::Kind::Blocker, static_cast<int>(blocker->Type), blocker->Amount});
        } else if (const auto* friends = dynamic_cast<const CollectCollectablesGoal*>(any)) {
            goals.push_back({TurnGoal::Kind::Friends, 0, friends->Amount});
        } else if (const auto* leaves = dynamic_cast<const CollectLeavesGoal*>(any)) {
            goals.push_back({TurnGoal::Kind::Leaves, 0, leaves->Amount});
        } else if (const auto* random = dynamic_cast<const CollectRandomBubblesGoal*>(any)) {
            // Kept apart from Color goals: RefreshColors adds a colour that is still wanted but
            // out of view for those only.
            goals.push_back(
                {TurnGoal::Kind::RandomColor, static_cast<int>(random->ConcreteType), random->Amount});
        }
    }
    return goals;
}

}  // namespace

// The cells keep -1 as their order, so the first PassTurn numbers them by their place on the
// board.
TurnModel TurnModel::FromLevel(const LevelInfo& info, ScoreRules scores) {
    TurnModel model;
    // At least one column, since AddBottomRow grows the flat vector of cells by this number.
    model.columns_ = std::max(info.Columns, 1);
    model.showRow_ = info.ShowRow;
    // A negative row count becomes zero before the cast, which would otherwise turn it into a huge
    // size.
    model.cells_.resize(static_cast<size_t>(std::max(info.Rows, 0) * model.columns_));
    // Rows or tiles missing from the list leave their cells empty, and those beyond the board's
    // size are ignored.
    for (int row = 0; row < info.Rows && row < static_cast<int>(info.Tiles.size()); ++row) {
        const std::vector<TilePtr>& tiles = info.Tiles[static_cast<size_t>(row)].Tiles;
        for (int column = 0; column < model.RowWidth(row) && column < static_cast<int>(tiles.size());
             ++column) {
            if (tiles[static_cast<size_t>(column)])
                model.At({row, column}) =
                    CellOf(tiles[static_cast<size_t>(column)].get(), info.AvailableColors);
        }
    }
    model.goals_ = GoalsOf(info);
    model.stars_ = {info.Star1Score, info.Star2Score, info.Star3Score};
    model.scores_ = scores;
    model.tallies_.shotsLeft = info.NumBubbles;
    // Last, because it reads the cells, the goals and the tallies set above.
    model.RefreshColors();
    return model;
}

// CellOf gives what the tile record knows, then the live bubble's own state overwrites it. The
// level info supplies only the colours, goals and star scores, while the counts so far come from
// the tallies.
TurnModel TurnModel::FromBoard(const Level& level, const LevelInfo& info, const TurnTallies& tallies,
                               ScoreRules scores) {
    TurnModel model;
    model.columns_ = std::max(level.Columns, 1);
    model.showRow_ = level.ShowRow;
    model.cells_.resize(static_cast<size_t>(std::max(level.Rows, 0) * model.columns_));
    for (const Bubble* bubble : level.GetBubbles()) {
        if (!bubble->IsLive()) continue;
        const TilePtr tile = bubble->GetTileInfo();
        TurnCell cell = CellOf(tile.get(), info.AvailableColors);
        if (!cell.IsPresent()) continue;
        // The state that CellOf took from the tile stands for a Counter cover, and where the
        // bubble has no cover object.
        cell.cover = bubble->coverType;
        if (const auto* cover = bubble->cover.Get()) {
            if (const auto* ice = dynamic_cast<const IceCover*>(cover)) {
                // Ice already marked gives 1, so MarkToMelt does not report it a second time.
                cell.coverState = ice->reserveRemove;
            } else if (const auto* helmet = dynamic_cast<const HelmatCover*>(cover)) {
                cell.coverState = helmet->isOpen;
            } else if (cell.cover != CoverType::Counter) {
                cell.coverState = cover->State();
            }
        }
        // A broken shield is gone once the turn has settled, though its clip may still be finishing.
        if (RuleOf(cell.cover).touches > 0 && cell.coverState <= 0) {
            cell.cover = CoverType::None;
            cell.coverState = 0;
        }
        // Whatever acts once a turn does so in the order in which it was laid.
        cell.order = OnceATurn::PositionOf(*bubble);
        // The cover has a place of its own, as PassTurn gives the bubble and its cover separate
        // turns.
        if (const auto* cover = bubble->cover.Get()) cell.coverOrder = OnceATurn::PositionOf(*cover);
        if (const auto* booster = dynamic_cast<const BoosterBubble*>(bubble)) {
            cell.direction = booster->startDir;
            // A mirror still at NONE takes the colour of the next shot that is not bought, in
            // Resolve.
            if (const auto* mirror = dynamic_cast<const MirrorBubble*>(booster))
                cell.color = mirror->currentType;
        }
        if (const auto* color = dynamic_cast<const ColorBubble*>(bubble))
            cell.holdsDiamond = color->CollectType == COLLECT_TYPE::Diamond;
        model.At(bubble->GetCell()) = cell;
        // Finds the topmost row with a visible colour bubble: rows 7, 4 and 9 give 4. A negative
        // value means none found yet and must be replaced, as a plain minimum would keep it.
        if (const auto* color = dynamic_cast<const ColorBubble*>(bubble); color && color->Visible()) {
            const int row = bubble->GetCell().row;
            model.firstSeenRow = model.firstSeenRow < 0 ? row : std::min(model.firstSeenRow, row);
        }
    }
    model.goals_ = GoalsOf(info);
    model.stars_ = {info.Star1Score, info.Star2Score, info.Star3Score};
    model.scores_ = scores;
    // Set before the colours are refreshed, so that a colour goal already met, say 10 gone of 10,
    // no longer adds its colour.
    model.tallies_ = tallies;
    model.RefreshColors();
    return model;
}

}  // namespace Corvalis
