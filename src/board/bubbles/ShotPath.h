#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Corvalis {

class Bubble;

/// The edge of the play area at which a segment of a shot's path ends.
enum class Wall { None, Top, ScreenTop, ScreenBottom, Left, Right, FireBallEnd };

/// One segment of a shot's path, given by its end.
struct StepInfo {
    /// Where the aim line goes.
    Vec2 drawPosition{0};
    /// Where the shot goes.
    Vec2 position{0};
    /// Seconds.
    float duration = 0;
    float distToCollision = 0;
    float angle = 0;
    Wall collideWorldBounds = Wall::None;
    /// The hanging bubble that ends the segment.
    Ref<Bubble> bubbleCollision;
    bool nonDraw = false;
};

struct AimInfo {
    /// The start point first.
    std::vector<StepInfo> trajectoryInfo;
    /// The pass-through shells that the path goes through, which a shot along it opens.
    std::vector<Ref<Bubble>> crossedEmpties;

    /// How many of the steps the aim line shows.
    int DrawCount() const {
        int count = 0;
        for (const StepInfo& step : trajectoryInfo) count += !step.nonDraw;
        return count;
    }
};

}  // namespace Corvalis
