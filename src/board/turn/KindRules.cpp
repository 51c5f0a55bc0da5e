// What each kind of blocker, booster and cover does in a turn of the model: one line of a table for each, and
// the steps that the lines name.

#include "board/turn/KindRules.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "board/covers/ShieldCover.h"
#include "board/grid/ListShuffle.h"
#include "board/grid/ScreenLayoutInfo.h"
#include "board/turn/TurnModel.h"
#include "engine/core/Random.h"

namespace Corvalis {

namespace {

using What = TurnEvent::What;
using Touch = BlockerRule::Touch;

// The wrap for an arrow's turn, which takes the values of `StartDir` to run from 0 to 3.
constexpr int kDirections = 4;
/// How near a line of a line blast a bubble is hit, in the gaps between columns.
constexpr float kDiagonalReach = 0.4f;
// Counted in steps from neighbour to neighbour, not in distance.
constexpr int kPaintRadius = 2;

bool Contains(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Where a cell's centre lies, with a bubble's width as the unit and y upward.
std::array<float, 2> PositionOf(Cell cell) {
    // Odd rows lie half a column to the right, and y is negated because rows count downward. Row
    // 3, column 2 lies at 2.5 column pitches across and -3 row pitches up.
    return {(static_cast<float>(cell.column) + ((cell.row & 1) ? 0.5f : 0)) * kColumnPitch,
            -static_cast<float>(cell.row) * kRowPitch};
}

// Projects the cell on the ray and measures what is left over. `along` stops at 0, so a cell
// behind the start is measured to the start itself. The direction may have any length but zero,
// which would divide by zero. With the start at (0, 0) and direction (0.5, 1), a centre at (1, 0)
// projects 0.447 along and lies 0.894 away.
float DistanceToRay(Cell cell, std::array<float, 2> start, std::array<float, 2> direction) {
    const auto [x, y] = PositionOf(cell);
    const float length = std::hypot(direction[0], direction[1]);
    const float dx = direction[0] / length, dy = direction[1] / length;
    const float along = std::max(0.f, (x - start[0]) * dx + (y - start[1]) * dy);
    return std::hypot(x - start[0] - along * dx, y - start[1] - along * dy);
}

// The piece is tested first because `blocker` has a meaning for blockers alone. By the table these
// are Stone and the two black holes.
bool Withstands(const TurnCell& cell) {
    return cell.piece == Piece::Blocker && !RuleOf(cell.blocker).isDestroyable;
}

/// What a blast does to the cover of a blocker that it cannot break: peels it, and takes a shield off whole,
/// however many touches it has left.
void PeelWithstanding(TurnModel& model, Cell cell) {
    const TurnCell& content = model.At(cell);
    // Shield is the one cover in the table that sets `touches`; the others, and no cover at all,
    // go through the ordinary peel.
    if (RuleOf(content.cover).touches == 0) return model.Peel(cell);
    // Noted before the drop: `content` refers to the live cell, and the event has to name the
    // cover that is about to go.
    model.Note({TurnEvent::What::Peeled, cell, kNoCell, 0, 0, content.color, content.cover});
    model.DropCover(cell);
}

/// Drops the blockers that nothing breaks, and peels their covers.
void SpareBlockers(TurnModel& model, std::vector<Cell>& cells) {
    // The predicate changes the board as it filters. `erase_if` runs it once for each element, so
    // a blocker listed once is peeled once; a list with repeats would peel it again.
    std::erase_if(cells, [&model](Cell cell) {
        if (!Withstands(model.At(cell))) return false;
        PeelWithstanding(model, cell);
        return true;
    });
}

// Walks outward in steps and returns the filled cells that lie `first` to `last` steps from the
// centre, nearest first. The centre itself is not among them.
std::vector<Cell> Ring(const TurnModel& model, Cell center, int first, int last) {
    std::vector<Cell> ring;
    std::vector<Cell> reached{center};
    std::vector<Cell> edge{center};
    for (int step = 1; step <= last; ++step) {
        std::vector<Cell> next;
        for (const Cell from : edge) {
            for (const Cell cell : from.Neighbours()) {
                // Negative indices alone are stopped here; cells past the right or bottom edge are
                // left to `Has` below.
                if (cell.row < 0 || cell.column < 0 || Contains(reached, cell)) continue;
                reached.push_back(cell);
                // Empty cells join the next edge too, so the ring reaches across gaps. This
                // differs from the paint's walk, which needs an unbroken path of colour bubbles.
                next.push_back(cell);
                if (step >= first && model.Has(cell)) ring.push_back(cell);
            }
        }
        edge = std::move(next);
    }
    return ring;
}

// Both ends are inclusive and clamped to the row, so callers may pass `Columns()` as `last`
// whatever the row's width: in a row of 10, a `last` of 11 ends at column 9. A row off the board
// gives an empty list, and empty cells are left out.
std::vector<Cell> RowOf(const TurnModel& model, int row, int first, int last) {
    std::vector<Cell> cells;
    if (row < 0 || row >= model.Rows()) return cells;
    for (int column = std::max(first, 0); column <= std::min(last, model.RowWidth(row) - 1); ++column) {
        if (model.Has({row, column})) cells.push_back({row, column});
    }
    return cells;
}

// Goes from the bottom row up to `topRow` and returns the cells near the ray. It also changes the
// board: `except` is skipped altogether, neither peeled nor hit.
std::vector<Cell> SweepRay(TurnModel& model, Cell from, std::array<float, 2> direction, int topRow,
                           float reach, Cell except) {
    std::vector<Cell> hit;
    for (int row = model.Rows() - 1; row >= std::max(topRow, 0); --row) {
        for (const Cell cell : RowOf(model, row, 0, model.Columns())) {
            if (cell == except) continue;
            // Tested before the distance, so a blocker that nothing breaks loses its cover
            // anywhere in the swept rows, however far from the line.
            if (Withstands(model.At(cell))) {
                PeelWithstanding(model, cell);
            } else if (DistanceToRay(cell, PositionOf(from), direction) < reach * kColumnPitch) {
                hit.push_back(cell);
            }
        }
    }
    return hit;
}

// Board boosters: what they hit.

std::vector<Cell> BombTargets(TurnModel& model, Cell booster, Cell) {
    std::vector<Cell> hit = model.Around(booster);
    hit.push_back(booster);
    return hit;
}

std::vector<Cell> ArrowTargets(TurnModel& model, Cell booster, Cell) {
    // It drops its cover as it goes off, whatever the cover.
    model.DropCover(booster);
    // Read from the cell itself, since each turn may have changed it through `ArrowTurns`.
    const StartDir direction = model.At(booster).direction;
    std::vector<Cell> hit;
    if (direction == StartDir::LEFT || direction == StartDir::RIGHT) {
        hit = direction == StartDir::LEFT ? RowOf(model, booster.row, 0, booster.column)
                                          : RowOf(model, booster.row, booster.column, model.Columns());
        SpareBlockers(model, hit);
        // The row part includes the booster's own column, and the booster is added at the end for
        // both branches, so without this it would be listed twice.
        std::erase(hit, booster);
    } else {
        // The ray leans half a unit sideways for each unit up. Whatever is not LEFT, RIGHT or
        // RIGHT_UP leans to the left.
        const float across = direction == StartDir::RIGHT_UP ? 0.5f : -0.5f;
        // As the scene's arrow sweeps: from the row after the ground's distance above the rows on screen,
        // which is one row below the first on screen where the board just fills them.
        const int fromRow = std::max(0, model.Ground() - model.ShowRow() + 1);
        hit = SweepRay(model, booster, {across, 1}, fromRow, kDiagonalReach, booster);
    }
    hit.push_back(booster);
    return hit;
}

std::vector<Cell> ColorBombTargets(TurnModel& model, Cell booster, Cell shot) {
    std::vector<Cell> hit;
    // The shot gives its colour even when something that went off before has taken it already.
    const bool isShotGone = !model.Has(shot) && shot == model.LastShotCell();
    // Three cases: a shot that is gone gives the model's shot colour, a colour bubble still in the
    // cell gives its own, and anything else gives NONE, with which the bomb hits itself alone.
    const ColorBubbleType color = isShotGone                                    ? model.ShotColor()
                                  : model.Has(shot) && model.At(shot).IsColor() ? model.At(shot).color
                                                                                : ColorBubbleType::NONE;
    if (color != ColorBubbleType::NONE) {
        // Of those that the camera shows only.
        const int firstRow = model.FirstRowSeen();
        // Colours are compared whole, so a two-colour bubble is hit when the shot has the same
        // two-colour value, not when it shares one half.
        for (const Cell cell : model.Everything()) {
            if (model.At(cell).IsColor() && model.At(cell).color == color && cell.row >= firstRow)
                hit.push_back(cell);
        }
    }
    hit.push_back(booster);
    return hit;
}

std::vector<Cell> PotionTargets(TurnModel& model, Cell booster, Cell) {
    model.DropCover(booster);
    std::vector<Cell> hit;
    // Each neighbour meets one of three ends: an unbreakable blocker is peeled, a cover with
    // `takesHit` (Web, Spider or LockChain) is peeled in place of the bubble, and the rest are
    // hit. A bubble under a web therefore stays for this blast.
    for (const Cell cell : model.Around(booster)) {
        const TurnCell& content = model.At(cell);
        if (Withstands(content)) {
            PeelWithstanding(model, cell);
        } else if (RuleOf(content.cover).takesHit) {
            model.Peel(cell);
        } else {
            hit.push_back(cell);
        }
    }
    hit.push_back(booster);
    return hit;
}

std::vector<Cell> PaintTargets(TurnModel& model, Cell booster, Cell shot) {
    // Drawn once before the search, so the whole patch gets one colour, and a draw is spent even
    // when no colour bubble is in reach.
    const ColorBubbleType color = model.DrawColor();
    // Over colour bubbles only, from those already reached: the shot that set it off is one of them.
    std::vector<Cell> reached, edge{booster};
    for (int step = 0; step < kPaintRadius; ++step) {
        std::vector<Cell> next;
        for (const Cell from : edge) {
            for (const Cell cell : model.Around(from)) {
                // The walk passes through colour bubbles alone: one that lies two steps away
                // behind a blocker or a gap is not reached.
                if (model.At(cell).IsColor() && !Contains(reached, cell)) {
                    reached.push_back(cell);
                    next.push_back(cell);
                }
            }
        }
        edge = std::move(next);
    }
    for (const Cell cell : reached) {
        model.At(cell).color = color;
        // The closing `true` is given by the steps in these rules whose result came from a draw or
        // a shuffle; steps with a fixed result leave it out.
        model.Note({What::Changed, cell, kNoCell, 0, 0, color, CoverType::None, true});
    }
    std::vector<Cell> hit;
    // The recoloured bubbles stay on the board; just the shot and the booster are hit. The shot is
    // left out when it is gone already or is the booster's own cell.
    if (model.Has(shot) && shot != booster) hit.push_back(shot);
    hit.push_back(booster);
    return hit;
}

std::vector<Cell> LightningTargets(TurnModel& model, Cell booster, Cell) {
    model.DropCover(booster);
    // The booster lies in this row, so the sweep lists it with the others and it needs no adding.
    return RowSweep(model, booster.row);
}

// For Plus and Minus: the gain or loss of a shot comes from `shotsWhenPopped` in their table
// lines, not from the targets.
std::vector<Cell> ItselfOnly(TurnModel& model, Cell booster, Cell) {
    model.DropCover(booster);
    return {booster};
}

// Once a turn.

void Toggle(TurnModel& model, Cell cell) {
    model.At(cell).isOpen = !model.At(cell).isOpen;
    model.Note({What::Changed, cell});
}

void SlimePushes(TurnModel& model, Cell slime) {
    // A new bubble must not spoil a board that the turn has just cleared.
    if (model.AreGoalsMet()) return;
    const int ground = model.Ground();
    // Works in the rows on screen alone. With the ground at 20 and 12 rows shown, those are rows 9
    // to 20.
    if (slime.row < std::max(0, ground - model.ShowRow() + 1) || slime.row > ground) return;
    // `isOpen` serves a slime as its direction: to the right when set, to the left when not.
    const int step = model.At(slime).isOpen ? 1 : -1;
    int gap = slime.column + step;
    while (gap >= 0 && gap < model.RowWidth(slime.row) && model.Has({slime.row, gap})) gap += step;
    // The row is full up to its edge on that side, so nothing can move and no bubble is made.
    if (gap < 0 || gap >= model.RowWidth(slime.row)) return;
    // Runs from the gap back towards the slime, so each bubble is copied out before its cell is
    // overwritten. With the slime in column 2, bubbles in 3 and 4 and a gap in 5, it moves 4 to 5
    // and then 3 to 4, and the new bubble overwrites 3. A gap right beside the slime needs no
    // moves.
    for (int column = gap; column != slime.column + step; column -= step) {
        const Cell from{slime.row, column - step}, to{slime.row, column};
        model.Put(to, model.At(from));
        model.Note({What::Moved, from, to});
    }
    TurnCell spawned;
    spawned.piece = Piece::Color;
    spawned.color = model.DrawColor();
    // Stamped with the present shot, bubble and cover alike, which marks the newcomer as having
    // acted in this turn.
    spawned.actedAt = spawned.coverActedAt = model.ShotCount();
    const Cell beside{slime.row, slime.column + step};
    model.Put(beside, spawned);
    model.Note({What::Spawned, beside, slime, 0, 0, spawned.color, CoverType::None, true});
}

void ArrowTurns(TurnModel& model, Cell cell) {
    TurnCell& arrow = model.At(cell);
    // The draw starts at 1, so an offset of 0 is not among its results, and the remainder keeps
    // the value from 0 to 3: direction 3 with a draw of 2 gives 5 % 4 = 1.
    arrow.direction =
        StartDir{(static_cast<int>(arrow.direction) + Random::Rules().Range(1, kDirections)) % kDirections};
    model.Note({What::Changed, cell, kNoCell, 0, static_cast<int>(arrow.direction), ColorBubbleType::NONE,
                CoverType::None, true});
}

void SignFlips(TurnModel& model, Cell cell) {
    TurnCell& sign = model.At(cell);
    // Changes the booster's kind itself, so from here on `RuleOf` gives the other line of the
    // table, and popping it counts -1 where it counted 1, or the reverse.
    sign.booster =
        sign.booster == BoosterBubbleType::Plus ? BoosterBubbleType::Minus : BoosterBubbleType::Plus;
    model.Note({What::Changed, cell});
}

void MirrorCopies(TurnModel& model, Cell cell) {
    const ColorBubbleType loaded = model.launcher[0];
    // With nothing loaded, or with the colour already matching, the mirror stays as it is and no
    // event is noted.
    if (loaded == ColorBubbleType::NONE || model.At(cell).color == loaded) return;
    model.At(cell).color = loaded;
    model.Note({What::Changed, cell, kNoCell, 0, 0, loaded});
}

/// A spider or a beetle moves on to a neighbour, and covers it.
void Spread(TurnModel& model, Cell cell, CoverType cover, bool skipsShells) {
    // A state other than 0 means that the creature sits here; 0 means that it has moved on and
    // left just its cover. A creature off screen waits.
    if (!model.IsOnScreen(cell) || model.At(cell).coverState == 0) return;
    std::vector<Cell> around = model.Around(cell);
    if (around.empty()) return;
    // The loop below takes the first neighbour that fits, so the choice is random only through
    // this shuffle.
    ListShuffle::Shuffle(around);
    Cell fallback = kNoCell;
    for (const Cell next : around) {
        TurnCell& target = model.At(next);
        if (skipsShells && target.Is(BlockerBubbleType::Empty)) continue;
        // Remembers the first neighbour with an abandoned cover of the same kind. It is used after
        // the loop, so an uncovered neighbour wins even when it comes later in the shuffled list.
        if (target.cover == cover && target.coverState == 0 && fallback == kNoCell) fallback = next;
        if (target.cover != CoverType::None) continue;
        // The cover stays on the old cell with state 0, and the new cell gets the cover and the
        // creature, so the covers grow by one with each such step.
        model.At(cell).coverState = 0;
        target.cover = cover;
        target.coverState = 1;
        target.coverActedAt = model.ShotCount();
        // `to` names where it came from.
        model.Note({What::Changed, next, cell, 0, 0, target.color, cover, true});
        return;
    }
    // Every neighbour is covered otherwise or skipped: the creature stays where it sits, and no
    // event is noted.
    if (fallback == kNoCell) return;
    model.At(cell).coverState = 0;
    model.At(fallback).coverState = 1;
    model.At(fallback).coverActedAt = model.ShotCount();
    model.Note({What::Flew, cell, fallback, 0, 0, ColorBubbleType::NONE, cover, true});
}

void SpiderSpins(TurnModel& model, Cell cell) {
    Spread(model, cell, CoverType::Spider, true);
}

void BeetleLays(TurnModel& model, Cell cell) {
    Spread(model, cell, CoverType::Beetle, false);
}

void MetalTurns(TurnModel& model, Cell cell) {
    TurnCell& metal = model.At(cell);
    // Turns 0 into 1 and any other state into 0. State 0 is shut, as `SetsOffBoostersBeside` reads
    // it.
    metal.coverState = metal.coverState == 0;
    model.Note({What::Changed, cell, kNoCell, 0, 0, metal.color, CoverType::Metal});
}

void CounterCounts(TurnModel& model, Cell cell) {
    TurnCell& counter = model.At(cell);
    // A counter off screen keeps its number until its row comes into view.
    if (!counter.IsColor() || !model.IsOnScreen(cell)) return;
    counter.coverState = std::max(counter.coverState - 1, 0);
    // The count that it shows now.
    model.Note({What::Changed, cell, kNoCell, 0, counter.coverState, counter.color, CoverType::Counter});
    // From 2, one turn notes a count of 1 and stops here; the next notes 0 and goes on to make the
    // stone.
    if (counter.coverState > 0) return;
    TurnCell stone;
    stone.piece = Piece::Blocker;
    stone.blocker = BlockerBubbleType::Stone;
    stone.actedAt = stone.coverActedAt = model.ShotCount();
    // Replaces the whole cell, colour and cover together, so the event above has to be noted
    // first, while `counter` still refers to the old bubble. The stone gets no event of its own
    // here.
    model.Put(cell, stone);
}

void IceMelts(TurnModel& model, Cell cell) {
    // Ice whose state is 0 is left alone by the turn.
    if (model.At(cell).coverState == 0) return;
    model.Peel(cell);
}

void Morphs(TurnModel& model, Cell cell) {
    TurnCell& bubble = model.At(cell);
    if (!bubble.IsColor()) return;
    // Drawn anew on each turn, with the cover staying on the bubble.
    bubble.color = model.DrawColor();
    model.Note({What::Changed, cell, kNoCell, 0, 0, bubble.color, CoverType::Morph, true});
}

// Bought boosters: what they hit, as they lie at the shot's landing.

std::vector<Cell> BoughtBombTargets(TurnModel& model, const TurnShot& turn) {
    const Cell shot = turn.landing;
    std::vector<Cell> hit = Ring(model, shot, 1, 2);
    SpareBlockers(model, hit);
    // Added after the blockers are spared, so the landing cell stays in the list whatever it
    // holds.
    hit.push_back(shot);
    return hit;
}

// Takes the colour bubbles beside the landing and the whole group of each. Two neighbours of one
// colour can bring in the same group twice, so the result may list a cell more than once.
std::vector<Cell> BoughtNukeTargets(TurnModel& model, const TurnShot& turn) {
    const Cell shot = turn.landing;
    std::vector<Cell> hit, groups;
    for (const Cell cell : Ring(model, shot, 1, 1)) {
        if (!model.At(cell).IsColor()) continue;
        hit.push_back(cell);
        ColorBubbleType color = model.At(cell).color;
        // NONE is kept from being split, and its neighbour goes on to the group search as it is.
        if (ColorBubbleTypeUtill::isTwoColor(color) && color != ColorBubbleType::NONE) {
            const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
            color = Random::Rules().Range(0, 2) == 0 ? first : second;
            // The half that its group is taken by, which the scene plays: the bubble keeps its colours until
            // it is hit.
            TurnEvent drawn{TurnEvent::What::Changed, cell};
            drawn.isChance = true;
            drawn.matched = color;
            model.Note(drawn);
        }
        // `color` may be the drawn half here, which differs from the colour stored in the cell.
        const std::vector<Cell> group = model.GroupOf(cell, color);
        groups.insert(groups.end(), group.begin(), group.end());
    }
    hit.insert(hit.end(), groups.begin(), groups.end());
    hit.push_back(shot);
    return hit;
}

std::vector<Cell> BoughtRowTargets(TurnModel& model, const TurnShot& turn) {
    const Cell shot = turn.landing;
    // The row of the bubble beside it that is nearest where the aim line ended; on the top row, or with
    // nothing beside it or nothing aimed, its own.
    Cell target = shot;
    if (shot.row != 0) {
        const auto aimed = std::ranges::find_if(turn.nearAim, [&](Cell cell) { return model.Has(cell); });
        if (aimed != turn.nearAim.end()) target = *aimed;
    }
    std::vector<Cell> hit = RowOf(model, target.row, 0, model.Columns());
    SpareBlockers(model, hit);
    // Sparing the blockers may have dropped the aimed bubble, or the cell may be empty; it is put
    // back either way. When the target is the landing itself, the next line lists that cell a
    // second time.
    if (!Contains(hit, target)) hit.push_back(target);
    hit.push_back(shot);
    return hit;
}

std::vector<Cell> BoughtFireBallTargets(TurnModel& model, const TurnShot& turn) {
    const Cell shot = turn.landing;
    // The straight launch line, through the rows on screen and the three above them; a blocker that nothing
    // breaks loses its cover wherever it lies there.
    std::vector<Cell> hit;
    // With the ground at 20 and 12 rows shown, the first row on screen is 9 and this gives 6,
    // which adds rows 6, 7 and 8. Near the top of the board it may be negative, hence the clamp in
    // the loop.
    const int topRow = model.Ground() - model.ShowRow() - 2;
    for (int row = model.Rows() - 1; row >= std::max(topRow, 0); --row) {
        for (const Cell cell : RowOf(model, row, 0, model.Columns())) {
            // The landing is passed over and, unlike with the other bought boosters, is not added
            // at the end.
            if (cell == shot) continue;
            if (Withstands(model.At(cell))) {
                PeelWithstanding(model, cell);
            } else if (Contains(turn.line, cell)) {
                hit.push_back(cell);
            }
        }
    }
    return hit;
}

// A cover's state from the number of a level's tile.

int TheCount(int number) {
    return number;
}

int IsOpen(int number) {
    // Gives 1 for open and 0 for shut, the two states between which `MetalTurns` switches.
    return number >= 1;
}

/// A spider or a beetle sits on its first bubble.
int SittingOnIt(int) {
    // The tile's number is ignored: 1 is the state in which `Spread` lets the creature move.
    return 1;
}

/// A table's rules by kind, found in one step: the first entry of each kind, and no rule for a kind that the
/// table leaves out.
template <class Rule, class Kind, size_t Size>
class RuleIndex {
public:
    // Lays the rules out by the kind's numeric value, counted from the smallest in the table.
    // Kinds 3, 5 and 6 make four slots, of which the one for 4 points to the empty rule. Slots
    // hold pointers into `table` and to this object's own `none_`, so the table must outlive the
    // index, and a copied index would still point into the original.
    explicit RuleIndex(const std::array<std::pair<Kind, Rule>, Size>& table) {
        // Without entries there is no front to start from; the index stays empty and each lookup
        // gives the empty rule.
        if (table.empty()) return;
        int last = first_ = static_cast<int>(table.front().first);
        for (const auto& [kind, rule] : table) {
            first_ = std::min(first_, static_cast<int>(kind));
            last = std::max(last, static_cast<int>(kind));
        }
        rules_.assign(static_cast<size_t>(last - first_ + 1), &none_);
        // Goes backwards so that, of two entries for one kind, the first in the table is written
        // last and stays.
        for (const auto& [kind, rule] : std::views::reverse(table)) rules_[Slot(kind)] = &rule;
    }

    const Rule& operator[](Kind kind) const {
        const int slot = static_cast<int>(kind) - first_;
        // A kind below the smallest or above the largest in the table falls outside the slots and
        // gets the empty rule too.
        return slot >= 0 && slot < static_cast<int>(rules_.size()) ? *rules_[static_cast<size_t>(slot)]
                                                                   : none_;
    }

private:
    size_t Slot(Kind kind) const { return static_cast<size_t>(static_cast<int>(kind) - first_); }

    Rule none_{};
    int first_ = 0;
    std::vector<const Rule*> rules_;
};

// clang-format off
const std::array<std::pair<CoverType, CoverRule>, 16> kCovers{{
    {CoverType::Web,       {.takesHit = true, .holdsBubbleBack = true}},
    {CoverType::Leaf,      {.isLeaf = true, .dropsWithBubble = true}},
    {CoverType::Slime,     {.match = MatchRule::JoinsAtThree, .dropsWithBubble = true}},
    {CoverType::Spider,    {.takesHit = true, .holdsBubbleBack = true, .stateOfTile = SittingOnIt,
                            .onTurn = SpiderSpins}},
    {CoverType::LockChain, {.takesHit = true, .leaves = CoverType::Web, .holdsBubbleBack = true}},
    {CoverType::Ice,       {.match = MatchRule::Melts, .onTurn = IceMelts}},
    {CoverType::Counter,   {.holdsBubbleBack = true, .givesShots = true, .stateOfTile = TheCount,
                            .onTurn = CounterCounts}},
    {CoverType::Bat,       {.fliesForFalling = true}},
    {CoverType::Shield,    {.match = MatchRule::Stops, .holdsBubbleBack = true, .touches = ShieldCover::kTouches}},
    {CoverType::Metal,     {.match = MatchRule::StopsWhenShut, .withstandsWhenShut = true, .stateOfTile = IsOpen,
                            .onTurn = MetalTurns}},
    {CoverType::Spark,     {.waitsForScroll = true, .afterScroll = AfterScrollAct::FliesAsSpark}},
    {CoverType::FlashJolt, {.waitsForScroll = true, .afterScroll = AfterScrollAct::ClearsRow}},
    {CoverType::Morph,     {.holdsBubbleBack = true, .onTurn = Morphs}},
    {CoverType::Rope,      {.holdsIsland = true}},
    {CoverType::Beetle,    {.isLeaf = true, .leafWhenResting = true, .dropsWhenUnwrapped = true,
                            .stateOfTile = SittingOnIt, .onTurn = BeetleLays}},
    {CoverType::Helmet,    {.match = MatchRule::StopsWhenShut, .opensToAim = true}},
}};

// A line with empty braces acts just as a missing one would, since both give a default rule. The
// size is written out, so a new line needs it raised or the table does not compile.
const std::array<std::pair<BlockerBubbleType, BlockerRule>, 12> kBlockers{{
    {BlockerBubbleType::Jar,               {.touch = Touch::BreaksWithShot}},
    {BlockerBubbleType::Stone,             {.isDestroyable = false}},
    {BlockerBubbleType::VoidBubble,        {.takesColor = true}},
    {BlockerBubbleType::CloudBubble,       {.popsForFalling = true}},
    {BlockerBubbleType::GrayBubble,        {}},
    {BlockerBubbleType::BlackHoleBubble,   {.isDestroyable = false, .swallows = true}},
    {BlockerBubbleType::SlimeBombBubble,   {.touch = Touch::BreaksColorShot, .slimes = true}},
    {BlockerBubbleType::MineBubble,        {.recolours = true}},
    {BlockerBubbleType::SWBlackHoleBubble, {.isDestroyable = false, .swallows = true, .swallowsWhenOpen = true,
                                            .onTurn = Toggle}},
    {BlockerBubbleType::Mummy,             {.touch = Touch::Unwraps}},
    {BlockerBubbleType::Empty,             {}},
    {BlockerBubbleType::Slime,             {.touch = Touch::BreaksWithShot, .onTurn = SlimePushes}},
}};

// Every booster type has its line. The classes `HorizontalBombBubble` and `RainbowBoosterBubble` have no type,
// and so no template, pool or level that could put them on a board or in the launcher: they have no line.
const std::array<std::pair<BoosterBubbleType, BoosterRule>, 12> kBoosters{{
    {BoosterBubbleType::Bomb,      {.targets = BombTargets}},
    {BoosterBubbleType::Arrow,     {.targets = ArrowTargets, .firesWhenPopped = true, .dropsCoverWhenFired = true,
                                    .onTurn = ArrowTurns, .actsAfterPause = true}},
    {BoosterBubbleType::ColorBomb, {.targets = ColorBombTargets}},
    {BoosterBubbleType::Potion,    {.activation = ActivateType::PopTouch, .targets = PotionTargets,
                                    .firesWhenPopped = true, .dropsCoverWhenFired = true}},
    {BoosterBubbleType::Paint,     {.targets = PaintTargets, .firesWhenPopped = true, .dropsCoverWhenFired = true,
                                    .destroysAtOnce = true, .sparedByFireBalls = true}},
    {BoosterBubbleType::White,     {.activation = ActivateType::Match3, .takesShotColor = true}},
    {BoosterBubbleType::Lightning, {.targets = LightningTargets, .firesWhenPopped = true,
                                    .dropsCoverWhenFired = true}},
    {BoosterBubbleType::FireBall,  {.activation = ActivateType::PopTouch, .dropsCoverWhenFired = true,
                                    .actsAfterScroll = true, .afterScroll = AfterScrollAct::SendsFireBalls,
                                    .sendsCopiesWhenPopped = true}},
    {BoosterBubbleType::Plus,      {.targets = ItselfOnly, .shotsWhenPopped = 1, .onTurn = SignFlips}},
    {BoosterBubbleType::Minus,     {.targets = ItselfOnly, .shotsWhenPopped = -1, .onTurn = SignFlips}},
    {BoosterBubbleType::Mirror,    {.activation = ActivateType::PostDestroy, .lendsColor = true,
                                    .onTurn = MirrorCopies}},
    {BoosterBubbleType::Spark3,    {.activation = ActivateType::PopTouch, .actsAfterScroll = true,
                                    .afterScroll = AfterScrollAct::SendsSparks, .sparks = 3}},
}};

// FireBall alone sets `flies`, and its targets come from the launch line rather than from around
// the landing.
const std::array<std::pair<PurchasableBoosterBubbleType, BoughtRule>, 4> kBought{{
    {PurchasableBoosterBubbleType::Bomb,           {.targets = BoughtBombTargets}},
    {PurchasableBoosterBubbleType::NukeBomb,       {.targets = BoughtNukeTargets}},
    {PurchasableBoosterBubbleType::HorizontalBomb, {.targets = BoughtRowTargets}},
    {PurchasableBoosterBubbleType::FireBall,       {.targets = BoughtFireBallTargets, .flies = true}},
}};
// clang-format on

}  // namespace

// The index is built at the first call and kept. The reference points into a table that lasts as
// long as the program, so callers may hold on to it; the overloads below work alike.
const CoverRule& RuleOf(CoverType cover) {
    static const RuleIndex kIndex(kCovers);
    return kIndex[cover];
}

const BlockerRule& RuleOf(BlockerBubbleType blocker) {
    static const RuleIndex kIndex(kBlockers);
    return kIndex[blocker];
}

const BoosterRule& RuleOf(BoosterBubbleType booster) {
    static const RuleIndex kIndex(kBoosters);
    return kIndex[booster];
}

const BoughtRule& RuleOf(PurchasableBoosterBubbleType bought) {
    static const RuleIndex kIndex(kBought);
    return kIndex[bought];
}

// A bat's bubble and whatever is not a colour bubble do so under any cover. A colour bubble does
// so unless its cover holds it back or is shut: under Web it does not, and under Metal it does
// with state 1 but not with state 0.
bool SetsOffBoostersBeside(bool isColor, CoverType cover, int coverState) {
    const CoverRule& rule = RuleOf(cover);
    const bool isShut = rule.withstandsWhenShut && coverState == 0;
    return rule.fliesForFalling || !isColor || (!rule.holdsBubbleBack && !isShut);
}

// The booster's own act comes before its cover's: a FireBall under Spark sends fire balls, while
// an Arrow under FlashJolt, having no act of its own, clears the row.
AfterScrollAct AfterScrollActOf(const TurnCell& cell) {
    if (cell.piece == Piece::Booster && RuleOf(cell.booster).afterScroll != AfterScrollAct::None)
        return RuleOf(cell.booster).afterScroll;
    return RuleOf(cell.cover).afterScroll;
}

bool IsSparedByFireBalls(const TurnCell& cell) {
    return cell.piece == Piece::Booster && RuleOf(cell.booster).sparedByFireBalls;
}

// Not a mere query: unbreakable blockers in the row lose covers during the call, so calling it
// twice peels twice.
std::vector<Cell> RowSweep(TurnModel& model, int row) {
    std::vector<Cell> hit = RowOf(model, row, 0, model.Columns());
    SpareBlockers(model, hit);
    return hit;
}

std::vector<Cell> BoughtTargets(TurnModel& model, const TurnShot& shot) {
    // `shot.bought` must be set before this call, as it is read without a test. A kind with no
    // target rule gives an empty list.
    const BoughtTargetsRule rule = RuleOf(*shot.bought).targets;
    return rule ? rule(model, shot) : std::vector<Cell>{};
}

}  // namespace Corvalis
