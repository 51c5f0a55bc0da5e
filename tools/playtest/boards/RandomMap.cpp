/*
 * Builds the text of a random level from one stream of draws. A Palette first settles the colour
 * count, the shares of blockers, boosters and covers and the kinds to pick from; RandomRows then
 * asks it for one cell after another and hangs each on an earlier one. The cells made so far widen
 * the choice of goals, so the goal is drawn last, though its line stands above the rows.
 */
#include "playtest/boards/RandomMap.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "board/grid/Cell.h"
#include "engine/core/Random.h"
#include "levelc/MapCell.h"

using namespace Corvalis;

namespace {

template <class List>
auto Pick(Random& random, const List& list) {
    // Range leaves out its upper end, so the size is a fitting bound; the list must not be empty.
    return list[random.Range(0, static_cast<int>(list.size()))];
}

/// Every kind, or only a few, which then meet one another often.
template <class Kind>
std::vector<Kind> SomeKinds(Random& random, std::vector<Kind> kinds) {
    // One time in three the full list stays. Otherwise one to four picks are made, and a kind that
    // comes up twice gets a larger share.
    if (random.Range(0, 3) == 0) return kinds;
    std::vector<Kind> few(random.Range(1, 5));
    for (Kind& kind : few) kind = Pick(random, kinds);
    return few;
}

template <class Kind>
std::vector<Kind> KindsFromZero(int count = detail::kEnumValueCount) {
    std::vector<Kind> kinds = AllKinds<Kind>();
    // Keeps the values from 0 up to, but not including, count; the covers pass MAX, so that MAX
    // itself is not picked.
    std::erase_if(kinds, [count](Kind kind) { return int(kind) < 0 || int(kind) >= count; });
    return kinds;
}

/// What one map is made of.
class Palette {
public:
    explicit Palette(Random& random) : random_(random) {}

    // Two characters for each colour, so 3 gives "B G P " with a blank at its end. The count is at
    // most 4, so R and Y are never listed.
    std::string Colors() const { return std::string("B G P S R Y").substr(0, size_t{2} * colorCount_); }

    /// One that the cells made so far allow.
    std::string NextGoal() {
        // The set starts with two goals, so there is always something to pick; being a set, it
        // gives a goal no more weight for many matching cells.
        return Chance(0.4f) ? "clear" : Pick(random_, std::vector(goals_.begin(), goals_.end()));
    }

    std::string NextCell() {
        const LevelMap::MapCell cell = MakeCell();
        if (cell.holdsFriend) goals_.insert("friends");
        if (IsLeaf(cell.cover)) goals_.insert("leaves");
        if (std::holds_alternative<BlockerBubbleType>(cell.kind))
            goals_.insert("blockers " + cell.ToText().substr(0, 1));
        return cell.ToText();
    }

private:
    LevelMap::MapCell MakeCell() {
        LevelMap::MapCell cell;
        cell.counterNum = random_.Range(0, 2);
        cell.direction = StartDir{random_.Range(0, 4)};
        if (Chance(coverShare_)) cell.cover = Pick(random_, covers_);
        if (Chance(blockerShare_)) {
            cell.kind = Pick(random_, blockers_);
        } else if (Chance(boosterShare_)) {
            cell.kind = Pick(random_, boosters_);
        } else if (Chance(0.005f)) {
            // A fresh cell, so the cover, number and direction drawn above are dropped.
            return {.kind = CollectableBubbleType::Blue};
        } else {
            return WithColor(cell);
        }
        // Only blockers and boosters get here: the cover is drawn before the kind, so these two
        // have to be taken off again.
        if (cell.cover == CoverType::Counter || cell.cover == CoverType::Morph) cell.cover = CoverType::None;
        return cell;
    }

    bool Chance(float share) { return random_.Value() < share; }

    LevelMap::MapCell WithColor(LevelMap::MapCell cell) {
        // Six in a hundred may take any colour value below NONE, even one that the map's colors
        // line does not list.
        const int end = Chance(0.06f) ? int(ColorBubbleType::NONE) : colorCount_;
        cell.kind = ColorBubbleType{random_.Range(0, end)};
        cell.holdsFriend = Chance(0.04f);
        if (cell.cover == CoverType::Counter) cell.counterNum = random_.Range(1, 4);
        return cell;
    }

    Random& random_;
    std::set<std::string> goals_{"color B 12", "random 1 B 30"};
    // Each initialiser from here on draws from random_, so the order of these members decides what
    // a seed yields.
    const int colorCount_ = random_.Range(1, 5);
    const float blockerShare_ = random_.Range(0.0f, 0.4f);
    const float boosterShare_ = random_.Range(0.0f, 0.3f);
    const float coverShare_ = random_.Range(0.0f, 0.6f);
    const std::vector<BlockerBubbleType> blockers_ = SomeKinds(random_, KindsFromZero<BlockerBubbleType>());
    const std::vector<BoosterBubbleType> boosters_ = SomeKinds(random_, KindsFromZero<BoosterBubbleType>());
    const std::vector<CoverType> covers_ = SomeKinds(random_, KindsFromZero<CoverType>(int(CoverType::MAX)));
};

std::string RandomRows(Random& random, Palette& palette) {
    const int rows = random.Range(0, 3) == 0 ? random.Range(9, 24) : random.Range(1, 9);
    const int columns = random.Range(0, 4) == 0 ? random.Range(8, 13) : 11;
    const float holeShare = random.Range(0.0f, 0.3f);
    std::set<Cell> filled;
    const auto isFilled = [&filled](Cell cell) { return filled.contains(cell); };
    std::string text;
    for (int row = 0; row < rows; ++row, text += '\n') {
        for (int column = 0; column < columns - row % 2; ++column) {
            // Only cells above and to the left can be filled by now, and they hang themselves, so
            // a chain leads up to the top row. Should row 0 be all holes, the whole map stays
            // empty.
            const bool canHang = row == 0 || std::ranges::any_of(Cell{row, column}.Neighbours(), isFilled);
            const bool hangs = canHang && random.Value() >= holeShare;
            if (hangs) filled.insert({row, column});
            text += fmt::format("{:4}", hangs ? palette.NextCell() : ".");
        }
    }
    return text;
}

}  // namespace

std::string RandomMap(Random& random) {
    Palette palette(random);
    const int shots = random.Range(1, 25);
    // Not made inside the format call, whose arguments are evaluated in no fixed order: NextGoal
    // needs the finished cells.
    const std::string rows = RandomRows(random, palette);
    return fmt::format("shots {}\ncolors {}\ngoal {}\n{}", shots, palette.Colors(), palette.NextGoal(), rows);
}
