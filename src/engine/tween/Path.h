#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// A smooth line through some points, travelled at an even speed. Two points give a straight line.
class Path {
public:
    Path() = default;
    explicit Path(std::span<const Vec2> points);

    bool IsEmpty() const { return samples_.empty(); }
    /// The point at a share of its length, from 0 to 1.
    Vec2 At(float share) const;

private:
    struct Sample {
        Vec2 point;
        float distance;
    };
    std::vector<Sample> samples_;
};
