#pragma once

#include <optional>

#include "board/bubbles/ShotPath.h"
#include "board/grid/Cell.h"

namespace Corvalis {

class Level;

/// Works out the path of one shot: a march in small steps that bounces off the walls, and ends when the
/// ball's centre enters the cell of a bubble. It changes nothing, and its limits are those of the moment it
/// is made.
class BubCollision {
public:
    using StepInfo = Corvalis::StepInfo;
    static constexpr int kBounceLimit = 2000;

    /// How far the ball's centre can go.
    struct Limits {
        float limitLeft = 0, limitRight = 0;
        /// The ceiling of the grid.
        float limitTop = 0;
        float limitTopEdge = 0, limitBottomEdge = 0;
        float ballRad = 0;
    };

    /// The limits of the running scene, for a ball of that radius.
    static Limits Init(float radius);

    /// Makes the top of the screen a wall that reflects.
    bool boundTop = false;
    /// Off, the shot passes through every bubble.
    bool collBubble = true;
    int maxBounces = kBounceLimit;

    BubCollision(const Level& level, const Limits& limits) : level_(level), limits_(limits) {}

    /// The shot always starts upwards, whatever the sign of the direction's y.
    AimInfo trajectory(Vec2 start, Vec2 direction);

    float LimitLeft() const { return limits_.limitLeft; }
    float LimitRight() const { return limits_.limitRight; }
    float LimitTopEdge() const { return limits_.limitTopEdge; }
    float BallRad() const { return limits_.ballRad; }
    /// The world x of the two walls.
    float LeftTopEdge() const { return LimitLeft() - BallRad(); }
    float RightEdge() const { return LimitRight() + BallRad(); }

    /// The last free cell on the last path.
    Cell LandingCell() const { return lastFreeCell_; }
    /// The pass-through blockers on it, each once.
    const BubbleList& CrossedEmpties() const { return crossedEmpties_; }
    int StepCount() const { return dbgStepCount; }

private:
    /// Marches to the next wall or bubble.
    std::optional<StepInfo> step(Vec2& position, Vec2 stride);
    Wall Advance(Vec2& position, Vec2 stride) const;
    /// Notes the cell at a point, and gives the bubble that stops the shot there.
    Bubble* Enter(Vec2 position);
    StepInfo Segment(Vec2 from, Vec2 to, Wall wall, Bubble* hit) const;

    const Level& level_;
    Limits limits_;
    /// How far the board had scrolled when the path was begun.
    float scrolledHeight_ = 0;
    Cell lastFreeCell_;
    BubbleList crossedEmpties_;
    int dbgStepCount = 0;
};

}  // namespace Corvalis
