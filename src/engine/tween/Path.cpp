/*
 * Turns points into a table of samples along a spline, each with its distance from the start. The
 * constructor measures the line once; At then searches by distance instead of by spline parameter,
 * which is what makes the speed even.
 */
#include "engine/tween/Path.h"

namespace {

constexpr int kSamplesPerStretch = 16;

/// The Catmull-Rom spline from `b` to `c`.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Path::Path(std::span<const Vec2> points) {
    if (points.empty()) return;
    samples_.push_back({points.front(), 0});
    for (size_t to = 1; to < points.size(); ++to) {
        // The first and last stretches lack an outer neighbour, so the end point stands in for it.
        const Vec2 before = points[to < 2 ? 0 : to - 2];
        const Vec2 after = points[std::min(to + 1, points.size() - 1)];
        for (int i = 1; i <= kSamplesPerStretch; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerStretch;
            // The last sample of a stretch is the given point itself, free of rounding.
            const Vec2 point = t == 1 ? points[to] : Spline(before, points[to - 1], points[to], after, t);
            samples_.push_back(
                {point, samples_.back().distance + glm::distance(samples_.back().point, point)});
        }
    }
}

Vec2 Path::At(float share) const {
    if (samples_.empty()) return Vec2{0};
    const float distance = Clamp01(share) * samples_.back().distance;
    // The first sample beyond the distance is never the first of all, which lies at 0, so
    // `next[-1]` exists. Being strictly beyond, it also keeps the divisor above 0 where points
    // coincide.
    const auto next = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    if (next == samples_.end()) return samples_.back().point;
    const Sample& last = next[-1];
    return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}
