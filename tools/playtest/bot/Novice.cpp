#include "playtest/bot/Novice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/LevelGoal.h"
#include "board/grid/ScreenLayoutInfo.h"
#include "board/levels/LevelInfo.h"
#include "play/aim/BubCollision.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

namespace {

/// Coarser than the bot: a person sees a gap, not a half degree.
constexpr float kDegreesPerTry = 1;
/// The spread of the angle, in degrees, of a shot straight at its target and of each bounce on the way.
constexpr float kDirectError = 1.5f;
constexpr float kErrorPerBounce = 1.2f;
/// A group of this many, with the shot, pops.
constexpr int kPopsWith = 2;
/// A friend or a collectable is what the level asks for, and a person sees it at once.
constexpr float kWantedBubble = 3;
/// A shot that pops nothing is still put beside its colour where possible; higher up looks safer.
constexpr float kBesideItsColor = 0.3f;
constexpr float kHeight = 0.02f;
/// Two targets that look about as good are a toss-up.
constexpr float kIndecision = 0.4f;

/// What the level's open goals ask for, as a person reads them off the screen.
struct Wanted {
    std::vector<ColorBubbleType> colors;
    std::vector<BlockerBubbleType> blockers;

    Wanted() {
        const GameLogic& rules = *GameLogic::Inst;
        for (const auto& goal : rules.levelInfo->Goals) {
            if (goal->IsComplete(rules.GameState)) continue;
            if (const auto* color = dynamic_cast<const CollectBubblesGoal*>(goal.get()))
                colors.push_back(color->Type);
            if (const auto* random = dynamic_cast<const CollectRandomBubblesGoal*>(goal.get()))
                colors.push_back(random->ConcreteType);
            if (const auto* blocker = dynamic_cast<const CollectBlockersGoal*>(goal.get()))
                blockers.push_back(blocker->Type);
        }
    }
};

float WorthOf(const Level& level, Cell cell, const Wanted& wanted) {
    const Bubble* tile = level.GetTile(cell);
    if (const auto* blocker = dynamic_cast<const BlockerBubble*>(tile))
        return std::ranges::count(wanted.blockers, blocker->Type) ? kWantedBubble : 1;
    const auto* bubble = dynamic_cast<const ColorBubble*>(tile);
    const bool isWanted = bubble && (bubble->collectable || std::ranges::count(wanted.colors, bubble->Type));
    return isWanted ? kWantedBubble : 1;
}

/// The cells reached from `from` over bubbles that pass the test, `from` left out.
template <class Test>
std::vector<Cell> Flood(const Level& level, std::vector<Cell> from, Test joins) {
    std::vector<char> seen(static_cast<size_t>(level.Rows) * level.Columns, 0);
    const auto mark = [&](Cell cell) {
        return std::exchange(seen[cell.row * level.Columns + cell.column], 1);
    };
    for (const Cell cell : from) mark(cell);
    std::vector<Cell> reached;
    while (!from.empty()) {
        const Cell cell = from.back();
        from.pop_back();
        for (const Cell next : cell.Neighbours()) {
            if (!level.GetTile(next) || !joins(next) || mark(next)) continue;
            reached.push_back(next);
            from.push_back(next);
        }
    }
    return reached;
}

/// What a person sees a shot of that colour landing in the cell do: the group of its colour that pops, and
/// the bubbles that hang from that group alone. The rules of covers and blockers are no part of it.
float ShotWorth(const Level& level, Cell landing, ColorBubbleType color, const Wanted& wanted) {
    const std::vector<Cell> group = Flood(level, {landing}, [&](Cell cell) {
        const auto* bubble = dynamic_cast<const ColorBubble*>(level.GetTile(cell));
        return bubble && ColorBubbleTypeUtill::IsMatch(color, bubble->Type);
    });
    float worth = 0;
    for (const Cell cell : group) worth += WorthOf(level, cell, wanted);
    // A shot beside a wanted blocker is seen to strike it.
    for (const Cell beside : landing.Neighbours()) {
        const auto* blocker = dynamic_cast<const BlockerBubble*>(level.GetTile(beside));
        if (blocker && std::ranges::count(wanted.blockers, blocker->Type)) worth += kWantedBubble;
    }
    if (std::ssize(group) < kPopsWith) return kBesideItsColor * worth;

    const auto isPopped = [&](Cell cell) { return std::ranges::find(group, cell) != group.end(); };
    std::vector<Cell> top;
    for (int column = 0; column < level.RowWidth(0); ++column) {
        if (level.GetTile(0, column) && !isPopped({0, column})) top.push_back({0, column});
    }
    const std::vector<Cell> held = Flood(level, top, [&](Cell cell) { return !isPopped(cell); });
    for (int row = 0; row < level.Rows; ++row) {
        for (int column = 0; column < level.RowWidth(row); ++column) {
            const Cell cell{row, column};
            const bool isHeld =
                std::ranges::find(top, cell) != top.end() || std::ranges::find(held, cell) != held.end();
            if (level.GetTile(cell) && !isPopped(cell) && !isHeld) worth += WorthOf(level, cell, wanted);
        }
    }
    return worth;
}

int BouncesOn(const Level& level, float degrees) {
    BubCollision collision(level, BubCollision::Init(kBubbleSize / 2));
    const AimInfo aim = collision.trajectory(PlayerBubbles::Inst->PrimaryPosInUI(), Direction(degrees));
    return static_cast<int>(std::ranges::count_if(aim.trajectoryInfo, [](const StepInfo& step) {
        return step.collideWorldBounds == Wall::Left || step.collideWorldBounds == Wall::Right;
    }));
}

}  // namespace

PlannedShot Novice::PlanShot() {
    Level board(*GameLogic::Inst->level);
    board.AddBottomRow();
    const std::vector<Reach> reaches = ReachableCells(board, kDegreesPerTry);
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const ColorBubble* secondary = PlayerBubbles::Inst->SecondaryBubble();

    const Wanted wanted;
    PlannedShot best;
    float bestWorth = -1;
    const auto consider = [&](ColorBubbleType color, bool swaps) {
        for (const Reach& reach : reaches) {
            const float worth = ShotWorth(board, reach.cell, color, wanted) -
                                kHeight * static_cast<float>(reach.cell.row) + kIndecision * hand_.Value();
            if (worth > bestWorth) best = {swaps, reach.degrees}, bestWorth = worth;
        }
    };
    if (primary) consider(primary->Type, false);
    if (secondary && primary && secondary->Type != primary->Type) consider(secondary->Type, true);

    const float spread = kDirectError + kErrorPerBounce * static_cast<float>(BouncesOn(board, best.degrees));
    const float flattest = Shooter::Inst->MaxAngle + kDegreesPerTry / 2;
    best.degrees = std::clamp(best.degrees + spread * Unsteadiness(), flattest, 180 - flattest);
    return best;
}

/// A draw from the normal distribution, by the Box-Muller transform.
float Novice::Unsteadiness() {
    const float u = std::max(hand_.Value(), 1e-6f);
    const float v = hand_.Value();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi_v<float> * v);
}
