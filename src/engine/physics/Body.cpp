/*
 * Carries a component's fields into its Box2D body before a step and the results back after it.
 * Sync makes or moves the body and must come first, since BeforeStep and AfterStep use the body
 * without a check. The fields are the truth between steps, so velocity is written in full before
 * each step and read back afterwards. The mass is set anew only when something has upset it.
 */
#include "engine/physics/Body.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

REGISTER_COMPONENT(Body);

namespace {

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void Body::Describe(Description& d) {
    d.Field("type", type);
    d.Field("mass", mass);
    d.Field("gravityScale", gravityScale);
    d.Field("freezeX", freezeX);
    d.Field("freezeY", freezeY);
    d.Field("freezeRotation", freezeRotation);
}

void Body::OnEnable() {
    Simulation::Get().bodies.Add(*this);
    // Colliders that came first have been standing on their own.
    for (const auto& component : Object().Components()) {
        // Without its fixture, a collider builds itself again at its next Sync and then finds this
        // body.
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Release();
    }
}

void Body::OnDisable() {
    Simulation::Get().bodies.Remove(*this);
    link_.Release();
}

void Body::Sync() {
    // Asked before Follow, which makes the missing body; a new one has no mass of ours yet.
    isMassStale_ |= !link_.Get();
    b2Body& body = link_.Follow(Object());
    // Compared before the setters below, because in Box2D both of them recompute the mass from the
    // fixtures.
    isMassStale_ |= body.GetType() != ToBox2D(type) || body.IsFixedRotation() != freezeRotation;
    body.SetType(ToBox2D(type));
    body.SetFixedRotation(freezeRotation);
    // Holds for one step only: a spring must set it again between Sync and BeforeStep.
    isHeldBySpring_ = false;
}

void Body::BeforeStep() {
    b2Body& body = *link_.Get();
    if (type == BodyType::Dynamic && (isMassStale_ || body.GetMass() != mass)) ApplyMass();

    const float pull = isHeldBySpring_ || freezeY ? 0 : gravityScale;
    // Box2D does not wake a sleeping body when its gravity changes, so it would stay hanging in
    // place.
    if (pull != body.GetGravityScale()) body.SetAwake(true);
    body.SetGravityScale(pull);
    // A velocity of zero does not wake a body in Box2D, so one at rest may go on sleeping.
    body.SetLinearVelocity({freezeX ? 0 : velocity.x, freezeY ? 0 : velocity.y});
    body.SetAngularVelocity(freezeRotation ? 0 : angularVelocity * kDegreesToRadians);
}

void Body::AfterStep() {
    b2Body& body = *link_.Get();
    velocity = FromBox2D(body.GetLinearVelocity()) * Vec2{!freezeX, !freezeY};
    angularVelocity = body.GetAngularVelocity() * kRadiansToDegrees;
    if (type == BodyType::Dynamic && body.IsAwake() && !isHeldBySpring_ && (freezeX || freezeY)) {
        // Box2D cannot lock an axis, so whatever a contact pushed along one is taken back.
        const Vec2 held = Object().Position();
        const b2Vec2 moved = body.GetPosition();
        body.SetTransform({freezeX ? held.x : moved.x, freezeY ? held.y : moved.y}, body.GetAngle());
    }
    // Must come last, so that the object gets the corrected position.
    link_.Lead(Object());
}

void Body::ApplyMass() {
    b2Body& body = *link_.Get();
    // Brings back the mass that follows from the fixtures, as the body may still hold the values
    // set last time.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // The inertia scales with the mass: fixtures of mass 6 and inertia 6.5 give 3.25 for a mass of
    // 3. The test also avoids dividing by zero.
    data.I = data.mass > 0 && !freezeRotation ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
    isMassStale_ = false;
}
