#pragma once

#include <functional>
#include <span>

#include "engine/graphics/DrawList.h"

/// What a ribbon is like at one place along it.
struct RibbonStyle {
    float width;
    Color color;
};

float LengthOf(std::span<const Vec2> points);

/// Stretches the sprite, from its left to its right, along points of the world. `styleAt` is given the share
/// of the length, from 0 to 1.
void DrawRibbon(DrawList& list, const Sprite& sprite, std::span<const Vec2> points,
                const std::function<RibbonStyle(float)>& styleAt);
