#pragma once

#include "engine/scene/Component.h"

/// Shows its object's place in the world to the inspector.
class ShowWorldPosUtill final : public Component {
public:
    Vec2 Position{0};
    /// Degrees, from 0 to 360.
    float Angle = 0;

    void Describe(Description& d) override;

private:
    void OnUpdate() override;
};
