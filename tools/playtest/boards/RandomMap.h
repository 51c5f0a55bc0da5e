#pragma once

#include <string>

class Random;

/// A text map of any shape, with kinds, covers and goals mixed as no designer would. All of it hangs from the
/// top row.
std::string RandomMap(Random& random);
