#pragma once

#include "engine/scene/Component.h"

/// Returns a pooled object to its pool a fixed time after each activation.
class AutoKillPooled final : public Component {
public:
    float Delay = 2;

    void Describe(Description& d) override;

private:
    void OnEnable() override { accTime = 0; }
    void OnUpdate() override;

    float accTime = 0;
};
