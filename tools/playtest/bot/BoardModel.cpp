#include "playtest/bot/BoardModel.h"

#include <bit>

#include "board/boosters/MirrorBubble.h"
#include "board/boosters/PlusMinusBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/LevelGoal.h"
#include "board/levels/LevelInfo.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

namespace {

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
constexpr float kRowLeft = -0.4f;
constexpr float kCleared = 1000;

unsigned BitsOf(ColorBubbleType color) {
    if (!ColorBubbleTypeUtill::isTwoColor(color)) return 1u << static_cast<int>(color);
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
    return BitsOf(first) | BitsOf(second);
}

/// Whether an open goal of that kind passes the test.
template <class Goal, class Test>
bool IsWanted(Test test) {
    const GameLogic& rules = *GameLogic::Inst;
    return std::ranges::any_of(rules.levelInfo->Goals, [&](const auto& any) {
        const auto* goal = dynamic_cast<const Goal*>(any.get());
        return goal && test(*goal) && !goal->IsComplete(rules.GameState);
    });
}

constexpr auto kAny = [](const auto&) { return true; };

float WorthOf(const ColorBubble& bubble) {
    float worth = kColorBubble;
    if (IsWanted<CollectBubblesGoal>([&](auto& goal) { return goal.Type == bubble.Type; }) ||
        IsWanted<CollectRandomBubblesGoal>([&](auto& goal) { return goal.ConcreteType == bubble.Type; }))
        worth += kWantedColor;
    if (bubble.collectable && IsWanted<CollectCollectablesGoal>(kAny)) worth += kWantedThing;
    if (bubble.coverType == CoverType::Counter || bubble.coverType == CoverType::Spark ||
        bubble.coverType == CoverType::FlashJolt)
        worth += kShot;
    return worth;
}

bool IsIndestructible(BlockerBubbleType type) {
    return type == BlockerBubbleType::Stone || type == BlockerBubbleType::BlackHoleBubble ||
           type == BlockerBubbleType::SWBlackHoleBubble;
}

}  // namespace

BoardModel::BoardModel() : obstacles_(*GameLogic::Inst->level) {
    // Room for this shot and the next.
    for (int shot = 0; shot < 2; ++shot) obstacles_.AddBottomRow();
    tiles_.resize(static_cast<size_t>(obstacles_.Rows) * obstacles_.Columns);
    leafWorth_ = IsWanted<CollectLeavesGoal>(kAny) ? kWantedThing : 0;
    for (const Bubble* bubble : obstacles_.GetBubbles()) At(bubble->GetCell()) = Read(*bubble);
}

BoardModel::Tile BoardModel::Read(const Bubble& bubble) {
    Tile tile;
    tile.isPresent = true;
    tile.cover = bubble.coverType;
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
        if (dynamic_cast<const MirrorBubble*>(booster)) tile.colors = ~0u;
        if (const auto* sign = dynamic_cast<const PlusMinusBubble*>(booster)) tile.isOpen = sign->PlusNumber;
    }
    return tile;
}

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

template <class Test>
std::vector<Cell> BoardModel::Flood(Cell start, std::vector<char>& seen, Test joins) {
    seen.resize(tiles_.size());
    if (std::exchange(seen[IndexOf(start)], true)) return {};
    std::vector<Cell> cells{start};
    for (size_t i = 0; i < cells.size(); ++i) {
        for (const Cell next : cells[i].Neighbours()) {
            if (IsPresent(next) && joins(next) && !std::exchange(seen[IndexOf(next)], true))
                cells.push_back(next);
        }
    }
    return cells;
}

float BoardModel::Play(Cell cell, Color color) {
    const float before = Prospects();
    const unsigned bit = BitsOf(color);
    At(cell) = {};
    At(cell).isPresent = true;
    At(cell).colors = bit;
    At(cell).worth = kColorBubble;
    obstacles_.Tiles[cell.row][cell.column] = PlayerBubbles::Inst->PrimaryBubble();
    gain_ = -kColorBubble;

    const std::vector<Cell> group = GroupOf(cell, bit);
    if (group.size() < kMinMatch && IsSwallowed(cell)) {
        Remove(cell);
    } else {
        PeelLeaves(cell);
        if (!FireBoosters(cell, bit) && group.size() >= kMinMatch) {
            for (const Cell member : group) PeelLeaves(member);
            for (const Cell member : group) Hit(member, bit);
        }
        TouchNeighbours(cell);
    }
    DropIslands();
    return gain_ + Prospects() - before;
}

std::vector<Cell> BoardModel::GroupOf(Cell start, unsigned color) {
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

bool BoardModel::FireBoosters(Cell shot, unsigned color) {
    bool hasFired = false;
    for (const Cell cell : Around(shot)) {
        const Tile tile = At(cell);
        if (!tile.booster || tile.booster == BoosterBubbleType::White || tile.colors != 0) continue;
        if (!TakesTheHit(tile.cover)) {
            hasFired = true;
            for (const Cell target : TargetsOf(cell, color)) Hit(target, color);
        }
        Hit(cell, color);
    }
    if (hasFired) Remove(shot);
    return hasFired;
}

std::vector<Cell> BoardModel::TargetsOf(Cell booster, unsigned color) {
    const Tile tile = At(booster);
    std::vector<Cell> cells = Everything();
    const auto keep = [&cells](auto test) { std::erase_if(cells, std::not_fn(test)); };
    // In half cells, so that a diagonal is one across for each row up.
    const auto across = [booster](Cell c) {
        return 2 * (c.column - booster.column) + c.row % 2 - booster.row % 2;
    };
    const bool isLeft = tile.direction == StartDir::LEFT || tile.direction == StartDir::LEFT_UP;
    const bool isUp = tile.direction == StartDir::LEFT_UP || tile.direction == StartDir::RIGHT_UP;

    switch (*tile.booster) {
        case BoosterBubbleType::Bomb:
        case BoosterBubbleType::Potion: return Around(booster);
        case BoosterBubbleType::Lightning: keep([&](Cell c) { return c.row == booster.row; }); return cells;
        case BoosterBubbleType::ColorBomb: keep([&](Cell c) { return At(c).colors == color; }); return cells;
        case BoosterBubbleType::Arrow:
            keep([&](Cell c) {
                const int ahead = isLeft ? -across(c) : across(c);
                return ahead > 0 && booster.row - c.row == (isUp ? ahead : 0);
            });
            return cells;
        default: gain_ += tile.isOpen ? kShot : -kShot; return {};
    }
}

void BoardModel::TouchNeighbours(Cell shot) {
    if (!IsPresent(shot)) return;
    bool breaksShot = false;
    for (const Cell cell : Around(shot)) {
        Tile& tile = At(cell);
        const bool isBrittle =
            tile.blocker == BlockerBubbleType::Jar || tile.blocker == BlockerBubbleType::Slime;
        if (tile.blocker == BlockerBubbleType::Mummy && tile.isOpen) {
            tile.isOpen = false;
            gain_ += kDent + tile.worth / 2;
        } else if (isBrittle || tile.blocker == BlockerBubbleType::Mummy ||
                   tile.blocker == BlockerBubbleType::SlimeBombBubble) {
            breaksShot = breaksShot || (isBrittle && !TakesTheHit(tile.cover));
            Hit(cell, 0);
        } else if (tile.cover == CoverType::Shield || tile.cover == CoverType::Ice) {
            gain_ += kDent;
        }
    }
    if (breaksShot) Remove(shot);
}

void BoardModel::PeelLeaves(Cell beside) {
    for (const Cell cell : Around(beside)) {
        if (!IsLeaf(At(cell).cover)) continue;
        At(cell).cover = CoverType::None;
        gain_ += leafWorth_;
    }
}

void BoardModel::Hit(Cell cell, unsigned color) {
    Tile& tile = At(cell);
    if (!tile.isPresent || IsIndestructible(tile.blocker) || (tile.IsColorBubble() && !tile.isOpen)) return;
    if (TakesTheHit(tile.cover) || tile.cover == CoverType::Shield) {
        tile.cover = tile.cover == CoverType::LockChain ? CoverType::Web : CoverType::None;
        gain_ += kDent;
    } else if (tile.IsColorBubble() && !std::has_single_bit(tile.colors)) {
        tile.colors = std::bit_floor(tile.colors & ~color);
        gain_ += kDent;
    } else {
        Remove(cell);
    }
}

void BoardModel::Remove(Cell cell) {
    gain_ += At(cell).worth + (IsLeaf(At(cell).cover) ? leafWorth_ : 0);
    At(cell) = {};
    obstacles_.Tiles[cell.row][cell.column] = nullptr;
}

void BoardModel::DropIslands() {
    std::vector<char> seen;
    // From the top, so that whatever hangs from the first row is met there first.
    for (const Cell start : Everything()) {
        const std::vector<Cell> island = Flood(start, seen, kAny);
        const auto isRoped = [this](Cell cell) { return At(cell).cover == CoverType::Rope; };
        if (start.row == 0 || (island.size() > 1 && std::ranges::any_of(island, isRoped))) continue;
        for (const Cell cell : island) {
            if (At(cell).cover != CoverType::Bat) Remove(cell);
        }
    }
}

float BoardModel::Prospects() {
    std::vector<char> seen;
    unsigned colors = 0;
    float prospects = 0;
    int ground = 0;
    for (const Cell start : Everything()) {
        ground = start.row + 1;
        if (!At(start).IsColorBubble()) continue;
        colors |= At(start).colors;
        const size_t size =
            Flood(start, seen, [&](Cell c) { return At(c).colors == At(start).colors; }).size();
        // A single bubble takes two shots.
        if (size > 0) prospects += size == 1 ? 2.5f * kGroupLeft : kGroupLeft;
    }
    if (colors == 0) return kCleared;
    return prospects + kColorLeft * static_cast<float>(std::popcount(colors)) +
           kRowLeft * static_cast<float>(ground);
}
