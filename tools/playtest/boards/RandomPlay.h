#pragma once

class Driver;

struct RandomPlayTally {
    int won = 0, lost = 0, shots = 0, boosters = 0, undos = 0;
};

/// Plays the random board of that seed to its end, with random shots, swaps, bought boosters and undos,
/// and checks the level's soundness after every turn. The PlaytestError of a failure tells the seed.
void PlayRandomBoard(Driver& driver, int seed, RandomPlayTally& tally);
