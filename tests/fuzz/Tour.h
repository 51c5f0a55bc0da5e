#pragma once

#include <string>

#include "playtest/Driver.h"

/// For a game whose chance follows from the input, so that a finding can be repeated, and which logs nothing.
DriverOptions TourOptions(const std::string& input);

/// Taps controls at random, and then lets the game settle.
void TapAround(Driver& driver, int taps);

/// From the splash screen through a map, its features and a level, with random touches on the
/// way. Throws when the game logs a fault, stops answering the player, or saves a record that it would
/// refuse.
void Tour(Driver& driver);
