/*
 * Reads colours from text and works out the bounding box and the inverse of an affine map.
 */
#include "engine/core/Math.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // The last of four bytes is alpha: "#ff000080" gives red at 128/255.
    return text.size() == 7 ? FromRgb(bits) : FromRgb(bits >> 8, float(bits & 255) / 255);
}

Rect Affine::Apply(const Rect& rect) const {
    // Absolute axes add up the reach of both sides: 2 by 1 turned 90 degrees gives 1 by 2.
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
