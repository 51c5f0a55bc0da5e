#pragma once

#include <cstdint>
#include <string>

/// A count as the player's language writes it, with its thousands grouped: "12,480" in English, "12.480" in
/// German. Every count that the player reads in thousands is written by this.
std::string WithThousands(int64_t number);
