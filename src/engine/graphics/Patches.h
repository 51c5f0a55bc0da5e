#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"

/// A part of a sprite, and the rectangle that it is stretched over.
struct Patch {
    Rect rect;
    Rect uv;
};

// The ways to cover a rectangle with a sprite. `scale` is the length of an art pixel in the rectangle's
// units.

/// Keeps the sprite's border, which shrinks evenly when the rectangle is too small for it.
std::vector<Patch> SlicedPatches(const Sprite& sprite, const Rect& rect, float scale);
/// Repeats the sprite from the lower left.
std::vector<Patch> TiledPatches(const Sprite& sprite, const Rect& rect, float scale);
Patch FittedPatch(const Sprite& sprite, const Rect& rect);
/// What does not fit is cut off on the sides away from the sprite's pivot.
Patch CoveringPatch(const Sprite& sprite, const Rect& rect);
