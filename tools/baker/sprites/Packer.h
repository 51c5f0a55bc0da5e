#pragma once

#include <vector>

#include "baker/sprites/Sprite.h"

namespace baker {

constexpr int kPageSide = 2048;
/// Each sprite's edge is repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int kExtrusion = 2;
constexpr int kLargestSprite = kPageSide - 2 * kExtrusion;

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements;  ///< In the order of the sprites.
};

/// Lays sprites out on as few pages as it can, each cropped to what it holds.
Packing Pack(const std::vector<Sprite>& sprites);

}  // namespace baker
