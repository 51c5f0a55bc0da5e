/*
 * Works out on a simplified board what a shot would do and returns one number for it. The
 * constructor reads each bubble of the running level into a Tile; Play then places the shot, lets
 * the group, covers, boosters and blockers react in a fixed order and drops what floats. The steps
 * add up their worth in gain_, and Prospects rates the board before and after. tiles_ holds the
 * state that the rules need and obstacles_ the matching grid, so cells are emptied through Remove,
 * which keeps both in step. Play changes the model, so the next Play goes on from the board that
 * the last one left.
 */
#include "playtest/bot/BoardModel.h"

#include <bit>

#include "board/boosters/MirrorBubble.h"
#include "board/boosters/PlusMinusBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/CounterCover.h"
#include "board/goals/LevelGoal.h"
#include "board/levels/LevelInfo.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/bot/Planner.h"

using namespace Corvalis;

namespace {

// What the bot values.
constexpr float kColorBubble = 1;
// Blockers and boosters start from this; a wanted blocker comes to 0.7 + 8 = 8.7.
constexpr float kOtherBubble = 0.7f;
constexpr float kWantedColor = 2.5f;
constexpr float kWantedThing = 8;
// For progress that leaves the bubble in place: a cover worn down, one of two colours gone, or a
// Mummy shut.
constexpr float kDent = 0.8f;
constexpr float kShot = 5;
/// A strike at random, by a spark or a fireball.
constexpr float kLuckyStrike = 2;
/// For each colour that is left to deal, and for each group that is left to pop or drop.
constexpr float kColorLeft = -2;
// Joining a second bubble to a lone one of its colour lifts the prospects from -3 to -1.2.
constexpr float kGroupLeft = -1.2f;
/// A single bubble takes two shots.
constexpr float kSingleLeft = 2.5f * kGroupLeft;
constexpr float kRowLeft = -0.4f;
// Takes the place of all penalties once no colour bubble and no bat is left, whatever else still
// hangs.
constexpr float kCleared = 1000;
/// For each spider or beetle, which covers another bubble with every shot.
constexpr float kCreatureGone = 3;

// A mask with one bit for each colour, so a two-colour bubble has two: the values 0 and 2 give 1 |
// 4 = 5.
unsigned BitsOf(ColorBubbleType color) {
    if (!ColorBubbleTypeUtill::isTwoColor(color)) return 1u << static_cast<int>(color);
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
    return BitsOf(first) | BitsOf(second);
}

/// Whether an open goal of that kind passes the test.
template <class Goal, class Test>
bool IsWanted(Test test) {
    // Completion is asked of the running game, not of the modelled board, so a worth once read
    // stays, even if a modelled shot would fill the goal.
    const GameLogic& rules = *GameLogic::Inst;
    return std::ranges::any_of(rules.levelInfo->Goals, [&](const auto& any) {
        const auto* goal = dynamic_cast<const Goal*>(any.get());
        return goal && test(*goal) && !goal->IsComplete(rules.GameState);
    });
}

constexpr auto kAny = [](const auto&) { return true; };

float WorthOf(const ColorBubble& bubble) {
    float worth = kColorBubble;
    // Both kinds of goal together add kWantedColor just once; with a wanted collectable the most
    // is 1 + 2.5 + 8 = 11.5.
    if (IsWanted<CollectBubblesGoal>([&](auto& goal) { return goal.Type == bubble.Type; }) ||
        IsWanted<CollectRandomBubblesGoal>([&](auto& goal) { return goal.ConcreteType == bubble.Type; }))
        worth += kWantedColor;
    if (bubble.collectable && IsWanted<CollectCollectablesGoal>(kAny)) worth += kWantedThing;
    return worth;
}

bool IsIndestructible(BlockerBubbleType type) {
    return type == BlockerBubbleType::Stone || type == BlockerBubbleType::BlackHoleBubble ||
           type == BlockerBubbleType::SWBlackHoleBubble;
}

// These wait until the group has had its chance to pop; FireBoosters sorts the neighbours by this.
bool FiresAfterPop(BoosterBubbleType type) {
    return type == BoosterBubbleType::Potion || type == BoosterBubbleType::FireBall ||
           type == BoosterBubbleType::Spark3;
}

// A hit merely removes the ones listed here; Bomb, ColorBomb and Spark3 go off only through a shot
// that lands beside them.
bool FiresWhenHit(BoosterBubbleType type) {
    return type != BoosterBubbleType::Bomb && type != BoosterBubbleType::ColorBomb &&
           type != BoosterBubbleType::Spark3 && type != BoosterBubbleType::White &&
           type != BoosterBubbleType::Mirror;
}

}  // namespace

BoardModel::BoardModel() : obstacles_(*GameLogic::Inst->level) {
    // Room for this shot and the next.
    for (int shot = 0; shot < 2; ++shot) obstacles_.AddBottomRow();
    // Sized after the rows are added, because IsPresent admits every row below Rows and each needs
    // its tiles.
    tiles_.resize(static_cast<size_t>(obstacles_.Rows) * obstacles_.Columns);
    leafWorth_ = IsWanted<CollectLeavesGoal>(kAny) ? kWantedThing : 0;
    for (const Bubble* bubble : obstacles_.GetBubbles()) At(bubble->GetCell()) = Read(*bubble);
}

// Turns a bubble into a Tile. isOpen depends on the kind: a colour bubble that can be destroyed, a
// blocker's own open state, or a sign that stands at plus. PassTurn flips it for those that
// alternate.
BoardModel::Tile BoardModel::Read(const Bubble& bubble) {
    Tile tile;
    tile.isPresent = true;
    tile.cover = bubble.coverType;
    tile.coverState = bubble.cover ? bubble.cover->State() : 0;
    // A counter keeps its number here in place of the general cover state; Burst pays it out as
    // shots.
    if (const auto* counter = bubble.GetCover<CounterCover>()) tile.coverState = counter->Counter;
    tile.worth = kOtherBubble;
    if (const auto* color = dynamic_cast<const ColorBubble*>(&bubble)) {
        tile.colors = BitsOf(color->Type);
        tile.isOpen = color->CanBeDestroyed(false);
        tile.worth = WorthOf(*color);
    } else if (const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble)) {
        tile.blocker = blocker->Type;
        tile.isOpen = blocker->isOpen;
        if (IsWanted<CollectBlockersGoal>([&](auto& goal) { return goal.Type == blocker->Type; }))
            tile.worth += kWantedThing;
    } else if (const auto* booster = dynamic_cast<const BoosterBubble*>(&bubble)) {
        tile.booster = booster->Type;
        tile.direction = booster->startDir;
        // All bits set, so it joins a group of any colour, and FireBoosters passes it by.
        if (dynamic_cast<const MirrorBubble*>(booster)) tile.colors = ~0u;
        if (const auto* sign = dynamic_cast<const PlusMinusBubble*>(booster)) tile.isOpen = sign->PlusNumber;
    }
    return tile;
}

// Takes cells outside the grid too, such as the neighbours of an edge cell: the range tests come
// first, so At is asked only for a tile that exists.
bool BoardModel::IsPresent(Cell cell) {
    return cell.row >= 0 && cell.row < obstacles_.Rows && obstacles_.IsValidTile(cell.row, cell.column) &&
           At(cell).isPresent;
}

std::vector<Cell> BoardModel::Around(Cell cell) {
    std::vector<Cell> cells;
    std::ranges::copy_if(cell.Neighbours(), std::back_inserter(cells),
                         [this](Cell c) { return IsPresent(c); });
    return cells;
}

std::vector<Cell> BoardModel::Everything() {
    std::vector<Cell> cells;
    for (int row = 0; row < obstacles_.Rows; ++row) {
        for (int column = 0; column < obstacles_.RowWidth(row); ++column) {
            if (At({row, column}).isPresent) cells.push_back({row, column});
        }
    }
    return cells;
}

// Walks outward from start through the present cells that pass joins. seen outlives the call, so a
// caller can go over all cells and get each group once, and an empty list for a cell already
// covered. The start itself is not tested.
template <class Test>
std::vector<Cell> BoardModel::Flood(Cell start, std::vector<char>& seen, Test joins) {
    seen.resize(tiles_.size());
    if (std::exchange(seen[IndexOf(start)], true)) return {};
    std::vector<Cell> cells{start};
    // By index, as cells grows during the loop and serves as the queue.
    for (size_t i = 0; i < cells.size(); ++i) {
        for (const Cell next : cells[i].Neighbours()) {
            if (IsPresent(next) && joins(next) && !std::exchange(seen[IndexOf(next)], true))
                cells.push_back(next);
        }
    }
    return cells;
}

// Returns what the shot gained plus how far the prospects moved. The group is found before any
// cover is touched, so a bubble that this shot frees does not join it.
float BoardModel::Play(const Reach& reach, Color color) {
    const Cell cell = reach.cell;
    const float before = Prospects();
    // Removing the shot pays its worth of 1 like any other bubble, and this takes it back: three
    // plain bubbles popped, the shot among them, come to -1 + 3 = 2, and a shot that sticks costs
    // 1.
    gain_ = -kColorBubble;
    for (const Cell shell : reach.shells) Remove(shell);
    const unsigned bit = BitsOf(color);
    At(cell) = {.isPresent = true, .colors = bit, .worth = kColorBubble};
    // The grid holds bubble pointers and the modelled shot has no bubble of its own, so the loaded
    // one fills the cell.
    obstacles_.Tiles[cell.row][cell.column] = PlayerBubbles::Inst->PrimaryBubble();

    const std::vector<Cell> group = GroupOf(cell, bit);
    for (const Cell member : group) MeltIce(member);
    // Beside an open black hole a group that is too small loses the shot and sets off nothing
    // more; a full group pops in spite of it.
    if (group.size() < kMinMatch && IsSwallowed(cell)) {
        Remove(cell);
    } else {
        TouchCovers(cell);
        // A booster that goes off uses up the shot, so the group no longer pops. The second call
        // returns at once if the shot is gone, which leaves Potion, FireBall and Spark3 to a shot
        // that stuck.
        if (!FireBoosters(cell, bit, false)) {
            PeelLeaves(cell);
            if (group.size() >= kMinMatch) Pop(group, bit);
        }
        FireBoosters(cell, bit, true);
        TouchBlockers(cell);
    }
    DropIslands();
    PassTurn();
    return gain_ + Prospects() - before;
}

// Comes last, since the shot met the old state. Prospects does not read isOpen, so the flip shows
// only in the next Play on this model.
void BoardModel::PassTurn() {
    for (Tile& tile : tiles_) {
        const bool flips = tile.booster == BoosterBubbleType::Plus ||
                           tile.booster == BoosterBubbleType::Minus ||
                           tile.blocker == BlockerBubbleType::SWBlackHoleBubble ||
                           (tile.cover == CoverType::Metal && tile.IsColorBubble());
        if (flips) tile.isOpen = !tile.isOpen;
    }
}

std::vector<Cell> BoardModel::GroupOf(Cell start, unsigned color) {
    // The neighbours of the start, not of the cell being reached: a Helmet joins only if it
    // touches the start, and Slime only if it does not.
    const std::array beside = start.Neighbours();
    std::vector<char> seen;
    return Flood(start, seen, [&](Cell cell) {
        const Tile& tile = At(cell);
        const bool isShut = !tile.isOpen || tile.cover == CoverType::Shield || tile.cover == CoverType::Ice ||
                            (tile.cover == CoverType::Helmet && std::ranges::count(beside, cell) == 0) ||
                            (tile.cover == CoverType::Slime && std::ranges::count(beside, cell) > 0);
        return (tile.colors & color) != 0 && !isShut;
    });
}

bool BoardModel::IsSwallowed(Cell shot) {
    return std::ranges::any_of(Around(shot), [this](Cell cell) {
        const Tile& tile = At(cell);
        return tile.blocker == BlockerBubbleType::BlackHoleBubble ||
               (tile.blocker == BlockerBubbleType::SWBlackHoleBubble && tile.isOpen);
    });
}

// Hits every member, recolours the voids and White boosters beside those that went, and pops on
// from the filled voids. Voids are used up on the way, so the recursion ends.
void BoardModel::Pop(const std::vector<Cell>& group, unsigned color) {
    std::vector<Cell> filledVoids;
    // Done for the whole group before the first hit, because members can carry leaves themselves
    // and lie beside one another.
    for (const Cell member : group) PeelLeaves(member);
    for (const Cell member : group) {
        Hit(member, color);
        // A cover that took the hit or a second colour left over keeps the member in place, and
        // then it fills nothing.
        if (IsPresent(member)) continue;
        for (const Cell cell : Around(member)) {
            const bool isVoid = At(cell).blocker == BlockerBubbleType::VoidBubble;
            if (!isVoid && At(cell).booster != BoosterBubbleType::White) continue;
            if (isVoid) filledVoids.push_back(cell);
            // Less 1, as the new bubble pays its own 1 when it goes: a plain void gives 0.7 - 1 =
            // -0.3 here and 0.7 in all.
            gain_ += At(cell).worth - kColorBubble;
            At(cell) = {.isPresent = true, .colors = color, .worth = kColorBubble};
        }
    }
    // A filled void that falls here is paid for as fallen and starts no group.
    DropIslands();
    for (const Cell cell : filledVoids) {
        if (!IsPresent(cell)) continue;
        if (const std::vector<Cell> next = GroupOf(cell, color); next.size() >= kMinMatch) Pop(next, color);
    }
}

bool BoardModel::FireBoosters(Cell shot, unsigned color, bool isAfterPop) {
    if (!IsPresent(shot)) return false;
    bool hasFired = false;
    for (const Cell cell : Around(shot)) {
        const Tile tile = At(cell);
        // A neighbour that an earlier blast in this loop took away has an empty tile and drops out
        // here.
        if (!tile.booster || tile.booster == BoosterBubbleType::White || tile.colors != 0) continue;
        if (FiresAfterPop(*tile.booster) != isAfterPop) continue;
        if (TakesTheHit(tile.cover)) {
            Hit(cell, color);
        } else {
            hasFired = true;
            Fire(cell, color);
        }
    }
    if (hasFired) Remove(shot);
    return hasFired;
}

void BoardModel::Fire(Cell booster, unsigned color) {
    // Worked out while the tile still tells the kind and direction. The booster is removed before
    // the hits, so a chain that comes back to it finds an empty cell and ends.
    const std::vector<Cell> targets = TargetsOf(booster, color);
    Remove(booster);
    for (const Cell target : targets) Hit(target, color);
}

// Besides finding the cells, this adds the pay of boosters that hit none to gain_, so it must be
// called just once for each firing.
std::vector<Cell> BoardModel::TargetsOf(Cell booster, unsigned color) {
    const Tile tile = At(booster);
    std::vector<Cell> cells = Everything();
    const auto keep = [&cells](auto test) { std::erase_if(cells, std::not_fn(test)); };
    // In half cells, so that a diagonal is one across for each row up.
    const auto across = [booster](Cell c) {
        // From row 4, column 5 to row 2, column 6 it is 2 * 1 + 0 - 0 = 2 across and two rows up,
        // so a RIGHT_UP arrow hits that cell.
        return 2 * (c.column - booster.column) + c.row % 2 - booster.row % 2;
    };
    const bool isLeft = tile.direction == StartDir::LEFT || tile.direction == StartDir::LEFT_UP;
    const bool isUp = tile.direction == StartDir::LEFT_UP || tile.direction == StartDir::RIGHT_UP;

    switch (*tile.booster) {
        case BoosterBubbleType::Bomb:
        case BoosterBubbleType::Potion: return Around(booster);
        case BoosterBubbleType::Lightning: keep([&](Cell c) { return c.row == booster.row; }); return cells;
        // Equal masks only, so a shot of one colour does not reach two-colour bubbles this way.
        case BoosterBubbleType::ColorBomb: keep([&](Cell c) { return At(c).colors == color; }); return cells;
        case BoosterBubbleType::Arrow:
            keep([&](Cell c) {
                const int ahead = isLeft ? -across(c) : across(c);
                return ahead > 0 && booster.row - c.row == (isUp ? ahead : 0);
            });
            return cells;
        case BoosterBubbleType::Plus:
        case BoosterBubbleType::Minus: gain_ += tile.isOpen ? kShot : -kShot; return {};
        case BoosterBubbleType::Spark3: gain_ += 3 * kLuckyStrike; return {};
        default: gain_ += kLuckyStrike; return {};
    }
}

// Runs for each member of the group, even for a lone shot, so ice beside it thaws though nothing
// pops.
void BoardModel::MeltIce(Cell beside) {
    for (const Cell cell : Around(beside)) {
        if (At(cell).cover == CoverType::Ice && At(cell).colors != 0) Dent(cell);
    }
}

// Touch is enough here, whatever the shot's colour; the 0 passed to Hit stands for a hit without
// one.
void BoardModel::TouchCovers(Cell shot) {
    for (const Cell cell : Around(shot)) {
        if (At(cell).cover == CoverType::Shield && At(cell).IsColorBubble()) Dent(cell);
        if (At(cell).cover == CoverType::Rope && At(cell).blocker != BlockerBubbleType::None) Hit(cell, 0);
    }
}

void BoardModel::TouchBlockers(Cell shot) {
    if (!IsPresent(shot)) return;
    bool breaksShot = false;
    for (const Cell cell : Around(shot)) {
        Tile& tile = At(cell);
        const bool isBrittle =
            tile.blocker == BlockerBubbleType::Jar || tile.blocker == BlockerBubbleType::Slime;
        // The first touch only shuts it, for 0.8 + 0.7 / 2 = 1.15 if its worth is 0.7; a later
        // touch finds it shut and hits it.
        if (tile.blocker == BlockerBubbleType::Mummy && tile.isOpen) {
            tile.isOpen = false;
            gain_ += kDent + tile.worth / 2;
        } else if (isBrittle || tile.blocker == BlockerBubbleType::Mummy ||
                   tile.blocker == BlockerBubbleType::SlimeBombBubble) {
            // Asked before Hit, which may take the cover away.
            breaksShot = breaksShot || (isBrittle && !TakesTheHit(tile.cover));
            Hit(cell, 0);
        }
    }
    // Left until after the loop, so that the shot touches all its neighbours first.
    if (breaksShot) Remove(shot);
}

void BoardModel::PeelLeaves(Cell beside) {
    for (const Cell cell : Around(beside)) {
        // While its state is not 0, a Beetle keeps its leaf through a mere touch.
        const bool isUnderBeetle = At(cell).cover == CoverType::Beetle && At(cell).coverState != 0;
        if (!IsLeaf(At(cell).cover) || isUnderBeetle) continue;
        At(cell).cover = CoverType::None;
        gain_ += leafWorth_;
    }
}

// The first layer that applies takes the hit: the cover, then one of two colours, then a booster's
// effect, and only then the bubble itself.
void BoardModel::Hit(Cell cell, unsigned color) {
    Tile& tile = At(cell);
    if (!tile.isPresent || IsIndestructible(tile.blocker) || (tile.IsColorBubble() && !tile.isOpen)) return;
    if (TakesTheHit(tile.cover) || tile.cover == CoverType::Shield) {
        Dent(cell);
    } else if (tile.IsColorBubble() && !std::has_single_bit(tile.colors)) {
        // Drops the colour that hit it and keeps the highest bit of the rest: 5 hit by 1 leaves 4,
        // and so does a hit without colour.
        tile.colors = std::bit_floor(tile.colors & ~color);
        gain_ += kDent;
    } else if (tile.booster && FiresWhenHit(*tile.booster)) {
        Fire(cell, color);
    } else {
        Burst(cell);
    }
}

void BoardModel::Dent(Cell cell) {
    Tile& tile = At(cell);
    gain_ += kDent + (tile.HasCreature() ? kCreatureGone : 0);
    // A Shield at 2 stays with 1 after one dent and goes with the next.
    if (tile.cover == CoverType::Shield && --tile.coverState > 0) return;
    tile.cover = tile.cover == CoverType::LockChain ? CoverType::Web : CoverType::None;
}

void BoardModel::Burst(Cell cell) {
    // A copy, as Remove wipes the tile whose cover is still needed below.
    const Tile tile = At(cell);
    Remove(cell);
    if (!tile.IsColorBubble()) return;
    // A counter at 3 pays 5 * 3 = 15.
    if (tile.cover == CoverType::Counter) gain_ += kShot * static_cast<float>(tile.coverState);
    if (tile.cover == CoverType::Spark) gain_ += 2 * kLuckyStrike;
    if (tile.cover != CoverType::FlashJolt) return;
    // The cell itself is empty by now, so the sweep cannot set it off again, even if another
    // FlashJolt in the row starts its own.
    for (int column = 0; column < obstacles_.RowWidth(cell.row); ++column) Hit({cell.row, column}, 0);
}

// Popped or fallen, a bubble pays the same.
void BoardModel::Remove(Cell cell) {
    gain_ += At(cell).worth + (IsLeaf(At(cell).cover) ? leafWorth_ : 0);
    if (At(cell).HasCreature()) gain_ += kCreatureGone;
    At(cell) = {};
    obstacles_.Tiles[cell.row][cell.column] = nullptr;
}

void BoardModel::DropIslands() {
    std::vector<char> seen;
    // From the top, so that whatever hangs from the first row is met there first.
    for (const Cell start : Everything()) {
        const std::vector<Cell> island = Flood(start, seen, kAny);
        const auto isRoped = [this](Cell cell) { return At(cell).cover == CoverType::Rope; };
        // Starts come row by row, so an island that reaches the top is met at a cell of row 0. A
        // start already seen, fallen ones included, gives an empty island.
        if (start.row == 0 || (island.size() > 1 && std::ranges::any_of(island, isRoped))) continue;
        for (const Cell cell : island) {
            // Prospects charges each bat like a lone bubble and does not call the board cleared
            // while one is counted.
            if (At(cell).cover == CoverType::Bat) ++batsInFlight_;
            Remove(cell);
        }
    }
}

// Rates the work left to do: a lone bubble of one colour in the top row gives -2 - 3 - 0.4 = -5.4.
float BoardModel::Prospects() {
    std::vector<char> seen;
    unsigned colors = 0;
    float prospects = 0;
    int ground = 0;
    for (const Cell start : Everything()) {
        // Set before other kinds are skipped, so blockers and boosters count for the depth too;
        // rows ascend, so the last value is that of the lowest.
        ground = start.row + 1;
        if (!At(start).IsColorBubble()) continue;
        colors |= At(start).colors;
        // Stricter than GroupOf: the masks must be equal, so a two-colour bubble stands apart from
        // both of its colours.
        const std::vector<Cell> group =
            Flood(start, seen, [&](Cell c) { return At(c).colors == At(start).colors; });
        if (group.empty()) continue;
        prospects += group.size() == 1 ? kSingleLeft : kGroupLeft;
    }
    if (colors == 0 && batsInFlight_ == 0) return kCleared;
    prospects += kSingleLeft * static_cast<float>(batsInFlight_);
    return prospects + kColorLeft * static_cast<float>(std::popcount(colors)) +
           kRowLeft * static_cast<float>(ground);
}
