#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "playtest/bot/Planner.h"

/// A person new to the game, as the levels should expect one: it aims at the group of its colour that it can
/// see best, with an unsteady hand that is worse off a wall, and thinks of no shot beyond this one. Its game
/// follows from its seed alone.
class Novice {
public:
    explicit Novice(uint64_t seed) : hand_(seed) {}

    /// The shot for the two bubbles in the launcher, with the error of the hand already in its angle.
    PlannedShot PlanShot();

private:
    float Unsteadiness();

    Random hand_;
};
