#pragma once

#include "engine/scene/Component.h"

/// Fades its object and all below it together.
class OpacityGroup final : public Component {
public:
    float alpha = 1;
    /// When off, touches pass through everything in the group.
    bool blocksTouches = true;
    /// When off, the group's controls do not answer.
    bool interactable = true;

    void Describe(Description& d) override;

private:
    void OnGather(Gathering& gathering) override;
};
