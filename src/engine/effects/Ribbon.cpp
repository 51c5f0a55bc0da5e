#include "engine/effects/Ribbon.h"

namespace {

/// At a corner sharper than this cosine each stretch ends square, since a mitre would make a spike.
constexpr float kSharpestMitre = 0.7f;

/// From the middle of a ribbon of width 1 to its left edge, where the stretch `along` meets `neighbour`.
Vec2 EdgeOffset(Vec2 along, Vec2 neighbour) {
    const float straightness = glm::dot(along, neighbour);
    const Vec2 mitre = straightness > kSharpestMitre ? (along + neighbour) / (1 + straightness) : along;
    return Vec2{-mitre.y, mitre.x} / 2.0f;
}

}  // namespace

float LengthOf(std::span<const Vec2> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

void DrawRibbon(DrawList& list, const Sprite& sprite, std::span<const Vec2> points,
                const std::function<RibbonStyle(float)>& styleAt) {
    const float length = LengthOf(points);
    if (length <= 0) return;
    const auto headingTo = [&](size_t i) {
        return i > 0 && i < points.size() ? Normalized(points[i] - points[i - 1]) : Vec2{0};
    };

    float start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float end = start + glm::distance(points[i - 1], points[i]) / length;
        const RibbonStyle first = styleAt(start);
        const RibbonStyle second = styleAt(end);
        const Vec2 firstEdge = EdgeOffset(headingTo(i), headingTo(i - 1)) * first.width;
        const Vec2 secondEdge = EdgeOffset(headingTo(i), headingTo(i + 1)) * second.width;
        list.AddQuad(sprite, {{{points[i - 1] - firstEdge, {start, 0}, first.color},
                               {points[i] - secondEdge, {end, 0}, second.color},
                               {points[i] + secondEdge, {end, 1}, second.color},
                               {points[i - 1] + firstEdge, {start, 1}, first.color}}});
        start = end;
    }
}
