#pragma once

#include "engine/physics/BodyLink.h"
#include "engine/scene/Component.h"

enum class BodyType {
    Static,
    Kinematic,  ///< Moved by its velocity and by code, never by forces.
    Dynamic,
};

/// Lets the simulation move its object, with the colliders on that same object. The body is always where the
/// object is: to place it, place the object. The fields may be set at any time and hold from the next step.
/// Disabling it takes it and its colliders out of the simulation.
class Body final : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    /// World units a second.
    Vec2 velocity{0};
    /// Degrees a second.
    float angularVelocity = 0;

    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

    void Describe(Description& d) override;

private:
    friend class Collider;
    friend class Simulation;
    friend class VerticalSpring;

    void OnEnable() override;
    void OnDisable() override;

    void Sync();
    void BeforeStep();
    void AfterStep();
    void ApplyMass();

    BodyLink link_;
    bool isHeldBySpring_ = false;
    bool isMassStale_ = true;
};
