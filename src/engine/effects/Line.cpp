/*
 * Draws a line as one ribbon or, given both a sprite and a spacing, as a row of sprites walked
 * along the points.
 */
#include "engine/effects/Line.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/effects/Ribbon.h"

REGISTER_COMPONENT(Line);

namespace {
/// A line that would need more is spaced more widely.
constexpr float kMostRepeats = 2000;
}  // namespace

void Line::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("points", points);
    d.Field("sprite", sprite);
    d.Field("width", width);
    d.Field("startColor", startColor);
    d.Field("endColor", endColor);
    d.Field("spacing", spacing);
    d.Field("flow", flow);
}

void Line::Draw(DrawList& list) {
    // Converts art pixels, in which width and spacing are given, to the world units of the points.
    const float unitsPerPixel = glm::length(ArtToWorld(list).xAxis);
    if (spacing > 0 && sprite) return DrawRepeated(list, unitsPerPixel);
    DrawRibbon(list, sprite, points, [&](float share) {
        return RibbonStyle{width * unitsPerPixel, ColorAt(share)};
    });
}

void Line::DrawRepeated(DrawList& list, float unitsPerPixel) const {
    const float length = LengthOf(points);
    const float step = std::max(spacing * unitsPerPixel, length / kMostRepeats);
    const Vec2 scale{width * unitsPerPixel / sprite.Size().y};
    const double steps = Clock::Now() * flow / spacing;

    // The fraction moves the row by up to one step and then wraps. A spacing of 20 and a flow of
    // 10 give 1.5 steps after 3 seconds, so the row starts half a step in.
    float next = static_cast<float>(steps - std::floor(steps)) * step;
    float start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 stretch = points[i] - points[i - 1];
        const float end = start + glm::length(stretch);
        // `next` is measured from the line's start, so the spacing carries on around corners. A
        // stretch of no length draws nothing.
        for (; next < end; next += step) {
            const Vec2 position = points[i - 1] + Normalized(stretch) * (next - start);
            list.AddSprite(sprite, Affine::From(position, AngleOf(stretch), scale), ColorAt(next / length));
        }
        start = end;
    }
}
