#pragma once

#include <vector>

#include "board/Kinds.h"
#include "board/grid/Cell.h"
#include "board/turn/TurnCell.h"

// The rule of every kind of blocker, booster and cover, in one table each. A new kind gets its line here and
// nowhere else in the turn model.

namespace Corvalis {

class TurnModel;
struct TurnShot;

/// What a cover does to a colour search that reaches its bubble.
enum class MatchRule : uint8_t {
    Joins,
    /// The bubble is never part of a group.
    Stops,
    /// While the cover is shut (its state 0).
    StopsWhenShut,
    /// Ice: stops the search there, and is marked to melt.
    Melts,
    /// Beside the shot, it joins only a group that has three without it.
    JoinsAtThree,
};

/// Something that acts on its own once a turn, after the board has settled.
using TurnStep = void (*)(TurnModel& model, Cell cell);

/// What a kind that waits for the scroll does once the scroll is over.
enum class AfterScrollAct : uint8_t {
    None,
    /// Sends its copies of a fireball at what hangs on screen, and goes.
    SendsFireBalls,
    /// Sends its yellow sparks at once, each at a colour bubble, and pops.
    SendsSparks,
    /// Flies to a colour bubble, which pops with its group.
    FliesAsSpark,
    /// Its bubble goes, and clears its row as lightning does.
    ClearsRow,
};

struct CoverRule {
    MatchRule match = MatchRule::Joins;
    /// Takes a hit in place of its bubble, and leaves this cover behind.
    bool takesHit = false;
    CoverType leaves = CoverType::None;
    /// Comes off when a shot lands or a group pops beside it, and counts as a leaf.
    bool isLeaf = false;
    /// Goes when its bubble does, without a word.
    bool dropsWithBubble = false;
    /// Keeps an island of two or more from falling.
    bool holdsIsland = false;
    /// Its bubble cannot set off the boosters beside a group it is in.
    bool holdsBubbleBack = false;
    /// Sends its bubble to act after the scroll, in place of popping.
    bool waitsForScroll = false;
    AfterScrollAct afterScroll = AfterScrollAct::None;
    /// Flies its bubble to a free cell, in place of letting it fall.
    bool fliesForFalling = false;
    /// Takes this many hits, and its bubble none, before it breaks.
    int touches = 0;
    /// While shut (its state 0), its bubble withstands a blast.
    bool withstandsWhenShut = false;
    /// Gives as many shots as its state when its bubble pops.
    bool givesShots = false;
    /// Opens while the shot lands beside it, and shuts otherwise.
    bool opensToAim = false;
    /// Its leaf comes off a colour bubble only, and only while it rests there (its state 0).
    bool leafWhenResting = false;
    /// Comes off when the mummy under it unwraps.
    bool dropsWhenUnwrapped = false;
    /// Its state as a level's tile gives it, from the tile's number; its touches where it has none.
    int (*stateOfTile)(int number) = nullptr;
    TurnStep onTurn = nullptr;
};

struct BlockerRule {
    bool isDestroyable = true;
    /// What a shot that lands beside it does.
    enum class Touch : uint8_t { Nothing, Breaks, BreaksWithShot, Unwraps, BreaksColorShot } touch{};
    /// Swallows a shot that makes no group.
    bool swallows = false;
    /// Only while it is open.
    bool swallowsWhenOpen = false;
    /// Pops where it is instead of falling.
    bool popsForFalling = false;
    /// Becomes a bubble of the colour that pops beside it.
    bool takesColor = false;
    /// Covers the colour bubbles around it with slime when it goes.
    bool slimes = false;
    /// Recolours two rings around it, and goes, when a bubble beside it goes.
    bool recolours = false;
    TurnStep onTurn = nullptr;
};

/// The cells that a board booster destroys when it fires; `shot` is what set it off.
using Targets = std::vector<Cell> (*)(TurnModel& model, Cell booster, Cell shot);

struct BoosterRule {
    ActivateType activation = ActivateType::Touch;
    Targets targets = nullptr;
    /// Fires when a blast or a group pops it.
    bool firesWhenPopped = false;
    /// Drops its cover as it goes off, a rope with it, which then has nothing to snap.
    bool dropsCoverWhenFired = false;
    /// Set off by a touch, it destroys what it hits, itself among them, at once and not in a sequence of
    /// their own: shut metal does not hold them.
    bool destroysAtOnce = false;
    /// Touched by a shot or set off, it leaves its cell and acts after the scroll.
    bool actsAfterScroll = false;
    AfterScrollAct afterScroll = AfterScrollAct::None;
    /// The sparks that it sends after the scroll, each at a colour bubble of its own choosing.
    int sparks = 0;
    /// Popped in a sequence, it sends its copies at once at what hangs on screen.
    bool sendsCopiesWhenPopped = false;
    /// What a fireball's copies pass over.
    bool sparedByFireBalls = false;
    /// Its colour joins a colour group.
    bool lendsColor = false;
    /// Beside a group, it turns into a bubble of the shot's colour.
    bool takesShotColor = false;
    /// The shots that popping it gives.
    int shotsWhenPopped = 0;
    TurnStep onTurn = nullptr;
    /// Its act once a turn comes a pause after the turn has settled, when everything else has acted.
    bool actsAfterPause = false;
};

/// The cells that a bought booster destroys, as it lies at the shot's landing.
using BoughtTargetsRule = std::vector<Cell> (*)(TurnModel& model, const TurnShot& shot);

struct BoughtRule {
    BoughtTargetsRule targets = nullptr;
    /// Leaves its landing at once and flies along the launch line: it is not a target of its own.
    bool flies = false;
};

const CoverRule& RuleOf(CoverType cover);
const BlockerRule& RuleOf(BlockerBubbleType blocker);
const BoosterRule& RuleOf(BoosterBubbleType booster);
const BoughtRule& RuleOf(PurchasableBoosterBubbleType bought);

/// Whether a bubble that pops in a group sets off the boosters beside it: any piece but a colour bubble does,
/// a bat's bubble does, and a colour bubble does unless its cover holds it back or is shut.
bool SetsOffBoostersBeside(bool isColor, CoverType cover, int coverState);

/// What what stands in a cell does after the scroll: its booster's act, else its cover's.
AfterScrollAct AfterScrollActOf(const TurnCell& cell);
/// Whether a fireball's copies pass it over.
bool IsSparedByFireBalls(const TurnCell& cell);

/// The bubbles of a row that a blast along it destroys; a blocker that nothing breaks loses its cover
/// instead.
std::vector<Cell> RowSweep(TurnModel& model, int row);

/// The cells that a bought booster destroys, as it lies at the shot's landing; none for one that the table
/// leaves out.
std::vector<Cell> BoughtTargets(TurnModel& model, const TurnShot& shot);

}  // namespace Corvalis
