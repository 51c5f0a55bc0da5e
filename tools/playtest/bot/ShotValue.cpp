/*
 * Puts a number on a shot by resolving it on a TurnModel and adding up what its events are worth,
 * plus how much easier the board has become. The constructor notes the open goals once, and
 * WorthOf and Play then pay extra for whatever serves them. Play compares the board after the shot
 * with the untouched one in Start, so the model it is given must begin as a copy of that board.
 * Follow carries the result over to the Level on which the next paths are traced.
 */
#include "playtest/bot/ShotValue.h"

#include <bit>

#include "board/grid/Level.h"
#include "playtest/bot/Planner.h"
#include "playtest/bot/RunningModel.h"

using namespace Corvalis;

namespace {

using What = TurnEvent::What;

// What the bot values.
constexpr float kColorBubble = 1;
constexpr float kOtherBubble = 0.7f;
constexpr float kWantedColor = 2.5f;
constexpr float kWantedThing = 8;
constexpr float kDent = 0.8f;
constexpr float kShot = 5;
/// For each colour that is left to deal, and for each group that is left to pop or drop.
constexpr float kColorLeft = -2;
constexpr float kGroupLeft = -1.2f;
/// A single bubble takes two shots.
constexpr float kSingleLeft = 2.5f * kGroupLeft;
constexpr float kRowLeft = -0.4f;
// Far above what ordinary gains add up to, so that a shot that finishes the board outranks one
// that merely pops a lot.
constexpr float kCleared = 1000;
/// For each spider or beetle, which covers another bubble with every shot.
constexpr float kCreatureGone = 3;

// One bit for a single colour and two for a two-colour bubble: colours numbered 1 and 3 give 2 | 8
// = 10. NONE gives no bits.
unsigned BitsOf(ColorBubbleType color) {
    if (color == ColorBubbleType::NONE) return 0;
    if (!ColorBubbleTypeUtill::isTwoColor(color)) return 1u << static_cast<int>(color);
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
    return BitsOf(first) | BitsOf(second);
}

bool HasCreature(const TurnCell& cell) {
    return cell.coverState != 0 && (cell.cover == CoverType::Spider || cell.cover == CoverType::Beetle);
}

/// Empties the cells that the model has emptied, and fills those that it has filled with `stand`.
void FollowWith(Level& obstacles, const TurnModel& board, Bubble* stand) {
    while (obstacles.Rows < board.Rows()) obstacles.AddBottomRow();
    for (int row = 0; row < obstacles.Rows; ++row) {
        for (int column = 0; column < obstacles.RowWidth(row); ++column) {
            const Cell cell{row, column};
            Ref<Bubble>& held = obstacles.Tiles[row][column];
            if (!board.Has(cell)) {
                held = nullptr;
            } else if (!held) {
                // One bubble may stand in many cells, since a path needs to know that a cell is
                // filled. Cells that were already filled keep their own.
                held = stand;
            }
        }
    }
}

/// The first bubble of the board, from the top and from the left.
Bubble* FirstBubble(const Level& obstacles) {
    for (const BubbleList& row : obstacles.GetRows(0, obstacles.Rows)) {
        for (Bubble* bubble : row) {
            if (bubble) return bubble;
        }
    }
    // With no bubble to stand in, FollowWith leaves newly filled cells empty.
    return nullptr;
}

}  // namespace

ShotValue::ShotValue(const TurnModel& board) {
    for (const TurnGoal& goal : board.Goals()) {
        // A goal that is already met adds no worth, so its colour or blocker counts like any
        // other.
        if (board.IsMet(goal)) continue;
        switch (goal.kind) {
            case TurnGoal::Kind::Color:
            case TurnGoal::Kind::RandomColor: wantedColors_ |= 1u << goal.type; break;
            case TurnGoal::Kind::Blocker: wantedBlockers_ |= 1u << goal.type; break;
            case TurnGoal::Kind::Friends: wantsFriends_ = true; break;
            case TurnGoal::Kind::Leaves: leafWorth_ = kWantedThing; break;
            default: break;
        }
    }
}

// The bonuses add up: a plain colour bubble is worth 1, one of a wanted colour 3.5, and one that
// also holds a wanted friend 11.5.
float ShotValue::WorthOf(const TurnCell& cell) const {
    float worth = cell.IsColor() ? kColorBubble : kOtherBubble;
    if (cell.IsColor() && (wantedColors_ & (1u << static_cast<int>(cell.color))) != 0) worth += kWantedColor;
    if (cell.holdsFriend && wantsFriends_) worth += kWantedThing;
    if (cell.piece == Piece::Blocker && (wantedBlockers_ & (1u << static_cast<int>(cell.blocker))) != 0)
        worth += kWantedThing;
    if (cell.cover == CoverType::Leaf || cell.cover == CoverType::Beetle) worth += leafWorth_;
    if (HasCreature(cell)) worth += kCreatureGone;
    return worth;
}

float ShotValue::Play(const Start& start, TurnModel& board, const Reach& reach, ColorBubbleType color) const {
    // Every shot that is weighed meets the same luck.
    const KeepChance keep;
    const TurnModel& before = start.board;

    float gain = 0;
    // Looks at the board before the shot, because Resolve has already changed the other one. A
    // cell that was empty then, such as the one the shot landed in, is valued as a colour bubble
    // with nothing on it.
    const auto was = [&before](Cell cell) {
        return before.Has(cell) ? before.At(cell) : TurnCell{.piece = Piece::Color};
    };
    // Colours that chance gave are no one's plan.
    std::vector<Cell> chancy;
    for (const TurnEvent& event :
         board.Resolve({.landing = reach.cell, .color = color, .shells = reach.shells})) {
        if (event.isChance && (event.what == What::Changed || event.what == What::Spawned))
            chancy.push_back(event.cell);
        switch (event.what) {
            case What::Popped:
            case What::Fell: gain += WorthOf(was(event.cell)); break;
            case What::Swallowed: gain -= kOtherBubble; break;
            case What::Peeled:
                // Peeling a leaf while the leaf goal is open gives 0.8 + 8 = 8.8; without that
                // goal it is the dent alone, unless a creature sat there.
                gain += kDent + (HasCreature(was(event.cell)) ? kCreatureGone : 0) +
                        (event.cover == CoverType::Leaf || event.cover == CoverType::Beetle ? leafWorth_ : 0);
                break;
            case What::Changed:
                // Pays for a two-colour bubble that the shot changed, which shows as more than one
                // bit in its colour before the shot.
                if (event.cover == CoverType::None && before.Has(event.cell) &&
                    before.At(event.cell).IsColor() &&
                    !std::has_single_bit(BitsOf(before.At(event.cell).color)))
                    gain += kDent;
                break;
            case What::ShotsGained: gain += kShot * static_cast<float>(event.amount); break;
            default: break;
        }
    }
    // The shot itself was no gain.
    gain -= kColorBubble;
    // Counting the change in prospects, not their level, lets PlanShot add the worth of a
    // follow-up, which starts from another board.
    return gain + Prospects(board, chancy) - start.prospects;
}

void ShotValue::Follow(Level& obstacles, const TurnModel& board, const Reach& reach) {
    Bubble* stand = obstacles.GetTile(reach.cell);
    if (!stand) stand = FirstBubble(obstacles);
    FollowWith(obstacles, board, stand);
}

// Sums penalties, so that a higher result means less left to do. One group of three and one single
// of the same colour, with Ground() at 5, give -1.2 - 3 - 2 - 2 = -8.2.
float ShotValue::Prospects(const TurnModel& board, const std::vector<Cell>& chancy) const {
    if (board.IsWon()) return kCleared;
    std::vector<char> seen(static_cast<size_t>(board.Rows() * board.Columns()));
    const auto index = [&board](Cell cell) {
        return static_cast<size_t>(cell.row * board.Columns() + cell.column);
    };
    unsigned colors = 0;
    float prospects = 0;
    std::vector<Cell> group;
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.RowWidth(row); ++column) {
            const Cell start{row, column};
            const TurnCell& tile = board.At(start);
            // A cell coloured by chance starts no group and adds no colour, though a neighbour's
            // group of the same colour can still take it in.
            if (!tile.IsColor() || std::ranges::find(chancy, start) != chancy.end()) continue;
            if (std::exchange(seen[index(start)], true)) continue;
            colors |= BitsOf(tile.color);
            // The bubbles of exactly its colour that hang together with it.
            group.assign(1, start);
            // The group grows while it is walked, so the loop goes by index and reads the size
            // afresh; marking a cell as seen when it is added keeps it from entering twice.
            for (size_t i = 0; i < group.size(); ++i) {
                for (const Cell next : board.Around(group[i])) {
                    const TurnCell& other = board.At(next);
                    if (other.IsColor() && other.color == tile.color &&
                        !std::exchange(seen[index(next)], true))
                        group.push_back(next);
                }
            }
            prospects += group.size() == 1 ? kSingleLeft : kGroupLeft;
        }
    }
    // With no planned colour bubble left there is nothing to penalise, and the board counts as
    // cleared even if its goals are not yet met.
    if (colors == 0) return kCleared;
    return prospects + kColorLeft * static_cast<float>(std::popcount(colors)) +
           kRowLeft * static_cast<float>(board.Ground());
}
