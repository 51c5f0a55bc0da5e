#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baker/sounds/Score.h"
#include "baker/sounds/Voice.h"

namespace baker {

/// One voice playing one line. Times are in seconds.
struct Layer {
    Voice voice;
    Score score;
    Sweep hz{440};  ///< The pitch of the score's hits.
    double step = 0.1;
    double at = 0;
    double gain = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right); music only.
};

/// How one clip is made.
struct Recipe {
    std::vector<Layer> layers;
    double level = 0;   ///< Decibels above or below the common loudness.
    double reverb = 0;  ///< How much of the room is heard, from 0 to 1.
    bool loop = false;  ///< Stereo music as long as its longest layer; shorter layers repeat.
};

/// Reads every recipe of a folder, by clip name. Throws `std::runtime_error`, naming the file and the clip.
std::map<std::string, Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace baker
