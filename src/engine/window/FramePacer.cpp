#include "engine/window/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace {

/// In steps: how far the game may be ahead of real time, or behind it, before it makes up for that.
constexpr double kLeeway = 0.9;

}  // namespace

double FramePacer::Take(double elapsed, int stepsPerFrame) {
    owed_ += elapsed;
    const double due = owed_ / Clock::kStep;
    const double steps =
        std::abs(due - stepsPerFrame) < kLeeway ? stepsPerFrame : std::max(std::round(due), 0.0);
    owed_ -= steps * Clock::kStep;
    return steps * Clock::kStep;
}
