#pragma once

#include "engine/scene/Component.h"

class b2Joint;
class Body;

/// Holds a dynamic body at the Body of this object and lets it bob straight up and down. The spring carries
/// the weight, so the body comes to rest exactly at the anchor. Switch it with SetEnabled.
class VerticalSpring final : public Component {
public:
    Ref<Body> hanging;
    /// Swings a second.
    float frequency = 4;
    /// 0 swings for ever; 1 returns without overshooting.
    float damping = 0.35f;

    void Describe(Description& d) override;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    void Sync();
    void Build();
    void Release();

    b2Joint* joint_ = nullptr;
    float anchorAngle_ = 0;
};
