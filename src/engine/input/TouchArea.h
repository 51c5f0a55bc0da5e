#pragma once

#include "engine/graphics/Graphic.h"

/// Takes touches over its object's rectangle, and draws nothing.
class TouchArea final : public Graphic {
public:
    /// How far beyond the rectangle it reaches, to give a small control room for a finger.
    float reach = 0;

    TouchArea() { blocksTouches = true; }

    Rect LocalBounds() const override;
    void Draw(DrawList&) override {}
    void Describe(Description& d) override;
};
