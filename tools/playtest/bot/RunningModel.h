#pragma once

#include "board/turn/TurnModel.h"
#include "engine/core/Random.h"

/// The counts that the running level has kept so far, as the turn model keeps them.
Corvalis::TurnTallies TalliesOfRunningLevel();

/// The turn model of the running level: its board, its counts and the launcher's colours.
Corvalis::TurnModel ModelOfRunningLevel();

/// Keeps the game's chance as it was, for as long as it lives, so that thinking ahead draws nothing from it.
class KeepChance {
public:
    KeepChance();
    ~KeepChance();
    KeepChance(const KeepChance&) = delete;
    KeepChance& operator=(const KeepChance&) = delete;

private:
    Random saved_;
};
