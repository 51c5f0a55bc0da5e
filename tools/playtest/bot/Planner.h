#pragma once

#include <vector>

#include "board/grid/Level.h"

/// A cell that the launcher can reach, and the aim that is safest for it.
struct Reach {
    Corvalis::Cell cell;
    float degrees = 90;
    /// The empty shells that burst on the way.
    std::vector<Corvalis::Cell> shells{};
};

/// Every cell that a shot with a fully drawn aim line lands in, by the game's own trajectory.
std::vector<Reach> ReachableCells(const Corvalis::Level& level, float degreesPerTry);

struct PlannedShot {
    bool swapsFirst = false;
    float degrees = 90;
};

/// The best shot for the two bubbles in the launcher, looking one shot ahead.
PlannedShot PlanShot();
