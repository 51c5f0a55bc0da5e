/*
 * Holds a running level to its invariants and throws at the first one broken. CheckCells compares
 * the grid with the bubbles in the pool; CheckBetweenTurns builds on it and adds what hangs, what
 * floats and what the launcher holds, as far as the level's state allows. CheckAtRest looks at
 * size, fading and strays, which are right only after all movement has ended. The checks read the
 * game's singletons, so a level must have been entered.
 */
#include "playtest/boards/Soundness.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/BubblePool.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BubbleCover.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/graphics/SpriteGraphic.h"
#include "play/PlayScreen.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/PlaytestError.h"

using namespace Corvalis;

namespace {

/// In world units.
constexpr float kTolerance = 0.01f;

void Require(bool holds, const char* problem) {
    if (!holds) throw PlaytestError(problem);
}

// The text is put together only on failure, so a check that holds costs no formatting.
void Require(bool holds, const Bubble& bubble, const char* problem) {
    if (!holds)
        throw PlaytestError(fmt::format("{} at {},{} {}", bubble.Name(), bubble.Row, bubble.Column, problem));
}

void CheckHanging(const Bubble& bubble) {
    Require(bubble.IsLive() && bubble.Object().IsActive(), bubble, "has left, but keeps its cell");
    // CheckCells passes over bought boosters wherever they are, so this is what finds one that is
    // still in the grid.
    Require(!dynamic_cast<const PurchasableBoosterBubble*>(&bubble), bubble, "has not gone off");
    // A cover object must point back at this bubble; without one, coverType has to say None.
    Require(bubble.cover ? bubble.cover->Host() == &bubble : bubble.coverType == CoverType::None, bubble,
            "and its cover disagree");
    // Compared with where the scroll shows the cell now, not with a fixed place.
    const Vec2 place = GameScroll::Inst->ShownPosition(bubble.GetCell());
    Require(glm::distance(bubble.Position(), place) < kTolerance, bubble, "is not at its cell");
}

void CheckLook(const Bubble& bubble) {
    const auto* color = dynamic_cast<const ColorBubble*>(&bubble);
    Require(bubble.spriteTransform->IsActive(), bubble, "is hidden");
    // Any alpha other than exactly 1 fails, since no fade should be under way at rest.
    Require(!color || (color->BallSprite().IsEnabled() && color->BallSprite().color.a == 1), bubble,
            "is faded");
    Require(std::abs(bubble.Size() - kBubbleSize) < kTolerance, bubble, "has the wrong size");
    Require(glm::distance(bubble.HangPosition(), bubble.Position()) < kTolerance, bubble, "hangs askew");
}

void CheckIslands(const Level& level) {
    // A rope holds a floating group only if it has company: two bubbles with one rope pass, a
    // single roped one fails. front() is evaluated even when the test holds, so no island may be
    // empty.
    const auto isRoped = [](const Bubble* bubble) { return bubble->coverType == CoverType::Rope; };
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(level))
        Require(island.size() > 1 && std::ranges::any_of(island, isRoped), *island.front(), "floats");
}

}  // namespace

void CheckCells() {
    const GameLogic& rules = *GameLogic::Inst;
    const PlayerBubbles& launcher = *PlayerBubbles::Inst;
    Require(rules.level->Validate(), "a bubble does not know its cell");
    // What pops or falls has left its cell; what is loaded has none yet, nor have the closing fireworks.
    for (const Bubble* bubble : BubblePool::Inst->Object().GetComponentsInChildren<Bubble>()) {
        // The launcher's bubbles live in the same pool as the board's and are told apart by
        // address.
        const bool isLoaded = bubble == launcher.PrimaryBubble() || bubble == launcher.SecondaryBubble() ||
                              dynamic_cast<const PurchasableBoosterBubble*>(bubble);
        if (!bubble->IsLive() || isLoaded) continue;
        Require(bubble->IsOnGrid() || rules.GameWon, *bubble, "has stayed on the board in no cell");
        // This also finds two bubbles that claim one cell, as the grid holds just one of them.
        Require(!bubble->IsOnGrid() || rules.level->GetTile(bubble->GetCell()) == bubble, *bubble,
                "knows a cell that does not hold it");
    }
}

void CheckBetweenTurns() {
    const GameLogic& rules = *GameLogic::Inst;
    CheckCells();
    // A won level is in its closing, when bubbles may be off the grid, so the stricter rules end
    // here.
    if (rules.GameWon) return;
    for (const Bubble* bubble : rules.level->GetBubbles()) CheckHanging(*bubble);
    CheckIslands(*rules.level);
    // A lost level may be out of shots, which the launcher tests below would reject.
    if (rules.GameLost) return;

    const PlayerBubbles& launcher = *PlayerBubbles::Inst;
    Require(!rules.Screen().IsInputLocked(), "a lock is left");
    // A random map can start with its goals met, which is let pass until the first shot.
    Require(!rules.AreGoalsMet() || rules.totalShootCount == 0,
            "the goals are met, but the level is not won");
    Require(launcher.NumBubblesLeft() > 0, "the shots have run out, but the level is not decided");
    // A shot taken away may leave the last shot with two bubbles loaded.
    Require(launcher.PrimaryBubble() && (launcher.NumBubblesLeft() <= 1 || launcher.SecondaryBubble()),
            "the launcher's bubbles disagree with its count");
}

// Meant for an undecided level that has just passed CheckBetweenTurns, as RandomPlayer calls it.
void CheckAtRest() {
    const Level& level = *GameLogic::Inst->level;
    const PlayerBubbles& launcher = *PlayerBubbles::Inst;
    SceneObject& pools = BubblePool::Inst->Object();
    for (const Bubble* bubble : level.GetBubbles()) CheckLook(*bubble);
    for (const Bubble* bubble : pools.GetComponentsInChildren<Bubble>()) {
        // Without the IsLive filter of CheckCells: what popped or fell should be gone by now, so
        // whatever is neither loaded nor in its own cell is a leftover.
        const bool isLoaded = bubble == launcher.CurrentBubble() || bubble == launcher.SecondaryBubble();
        Require(isLoaded || level.GetTile(bubble->GetCell()) == bubble, *bubble, "is astray");
    }
    // Goes through the covers themselves, as one left behind cannot be reached from any bubble.
    for (const BubbleCover* cover : pools.GetComponentsInChildren<BubbleCover>())
        Require(cover->Host() != nullptr, "a cover has outlived its bubble");
}
