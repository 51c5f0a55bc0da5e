#pragma once

#include <string>
#include <vector>

class Driver;

struct RandomPlayTally {
    int won = 0, lost = 0, shots = 0, boosters = 0, undos = 0;
    /// Turns and undos whose counts were held to the turn model, of those the turns that chance had a say
    /// in and that the model played over and over, the turns that chance decided and whose every draw the
    /// game played from the model's, and turns that could not be held to it.
    int compared = 0, byChance = 0, playedDraws = 0, skipped = 0;
    /// Where the game's counts and the model's differ, each with its board and turn; and where they are
    /// known to (boards/Expected.cpp).
    std::vector<std::string> differences, expected;
};

/// Plays the random board of that seed to its end, with random shots, swaps, bought boosters and undos,
/// and checks the level's soundness and its numbers after every turn. The PlaytestError of a failure tells
/// the seed.
void PlayRandomBoard(Driver& driver, int seed, RandomPlayTally& tally);
