#pragma once

#include "engine/scene/Component.h"

/// Gives its object a random size when it starts.
class RandomScale final : public Component {
public:
    float scaleMin = 0.1f;
    float scaleMax = 10;

    void Describe(Description& d) override;

private:
    void OnStart() override;
};
