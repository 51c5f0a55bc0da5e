#pragma once

#include <cstdint>

class Driver;

/// Makes `actions` random taps, drags, back keys and pauses, at random moments. Throws a PlaytestError when
/// the game logs a fault, stops answering the player or has a count below zero.
void RunMonkey(Driver& driver, int actions, uint64_t seed);
