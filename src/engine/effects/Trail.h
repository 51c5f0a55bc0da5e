#pragma once

#include <deque>
#include <optional>

#include "engine/effects/Gradient.h"
#include "engine/graphics/Graphic.h"
#include "engine/tween/Curve.h"

/// A ribbon along the way that its object has lately come. Its gradient and curve run from the head to the
/// tail.
class Trail final : public Graphic {
public:
    /// Its right end is the head. Without one the ribbon is a plain colour.
    Sprite sprite;
    /// Seconds for which a point stays.
    float life = 0.25f;
    /// In art pixels.
    float width = 48;
    Curve widthOverLength{{{0, 1}, {1, 0}}};
    Gradient gradient;

    /// Forgets the way so far; call it after moving the object in one leap.
    void Clear();
    /// Falls to 0 once the object has stood still for `life`.
    int PointCount() const { return static_cast<int>(points_.size()); }

    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

    /// The oldest first.
    std::deque<Point> points_;
    std::optional<Vec2> lastPosition_;
};
