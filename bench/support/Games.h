#pragma once

#include <vector>

#include "playtest/Driver.h"
#include "support/WindowSize.h"

/// A game whose log goes nowhere.
DriverOptions Quiet(int width = kWindowWidth, int height = kWindowHeight);

// These read the level files, and need a running game.

/// The numbers of the levels on the map, in order.
std::vector<int> MapLevels();
/// The level on the map with the most bubbles and covers.
int BusiestLevel();

/// Goes to the map, and waits there as a player would.
void VisitLobby(Driver& driver);
