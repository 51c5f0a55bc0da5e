#pragma once

#include <string>

#include "engine/data/Data.h"

bool IsInLevel();
/// A popup or a tutorial's highlight waits for an answer.
bool IsLevelInterrupted();
/// What the running level is doing by itself; empty when it is doing nothing.
std::string WhyLevelIsBusy();
/// Whether any bubble is still popping, falling or flying to a counter.
bool IsScorePending();
/// What the `state` command adds in a level.
Json LevelState();
