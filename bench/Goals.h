#pragma once

#include <map>
#include <string>

/// What a run has measured. A benchmark's time, in seconds, goes by its name ("IslandSearch/40"), and a
/// counter by both names ("Launch.bare").
using Figures = std::map<std::string, double>;

/// Prints every goal whose figures are there, and gives the number that are missed.
int PrintGoals(Figures figures);
