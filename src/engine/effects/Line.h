#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"

/// A line through points of the world: one stretched sprite, or a row of whole ones. Measures are in art
/// pixels.
class Line final : public Graphic {
public:
    std::vector<Vec2> points;
    /// Its x axis lies along the line. Without one the line is a plain colour.
    Sprite sprite;
    float width = 24;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// The sprite is repeated at this distance, however long the line is; 0 stretches it over the whole line.
    float spacing = 0;
    /// How far repeated sprites travel towards the end in a second.
    float flow = 0;

    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

private:
    Color ColorAt(float share) const { return color * Lerp(startColor, endColor, share); }
    void DrawRepeated(DrawList& list, float unitsPerPixel) const;
};
