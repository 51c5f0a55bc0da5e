#pragma once

#include <array>
#include <string>

#include "baker/sprites/Bitmap.h"

namespace baker {

/// One rendered picture of an atlas. Lengths are in canvas units, whatever the bitmap's resolution.
struct Sprite {
    std::string name;
    std::array<double, 2> size;
    std::array<double, 2> pivot;   ///< From 0 to 1, y up.
    std::array<double, 4> border;  ///< Left, top, right, bottom.
    Bitmap bitmap;
};

}  // namespace baker
