#pragma once

#include <string>
#include <vector>

#include "engine/data/Data.h"

/// The class names of the open popups, the topmost last.
std::vector<std::string> OpenPopups();
/// The screen's count of input locks.
int LockCount();
/// The names that a tap can reach.
std::vector<std::string> ControlNames();
/// What the game is doing instead of waiting for the player; empty when it is waiting.
std::string WhyBusy();
/// Everything that the `state` command answers.
Json GameState();
