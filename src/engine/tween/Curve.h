#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

class Data;

/// A value over time: an ease, or a smooth line through keys. As a field it is written as the ease's name
/// ("OutBack") or as `[[time, value], ...]`.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease_(ease) {}
    /// Keys are (time, value), in order of time. The line never overshoots them, and is level outside them.
    explicit Curve(std::vector<Vec2> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;

    void Read(const Data& data);

private:
    float SlopeAt(size_t key) const;

    Ease ease_ = Ease::Linear;
    std::vector<Vec2> keys_;
};
