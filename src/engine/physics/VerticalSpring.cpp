/*
 * Hangs one body from another by a Box2D wheel joint, whose spring works along a single axis.
 * Simulation calls Sync before each step and query; it drops the joint when it no longer fits and
 * builds it when there is none. joint_ is null whenever no joint exists, also after Box2D has
 * removed it along with a body.
 */
#include "engine/physics/VerticalSpring.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Simulation.h"

REGISTER_COMPONENT(VerticalSpring);

namespace {
/// A sleeping body further than this from its anchor has been left behind, and is woken.
constexpr float kRestingSlack = 0.02f;
}  // namespace

void VerticalSpring::Describe(Description& d) {
    d.Field("hanging", hanging);
    d.Field("frequency", frequency);
    d.Field("damping", damping);
}

void VerticalSpring::OnEnable() {
    Simulation::Get().springs.Add(*this);
}

void VerticalSpring::OnDisable() {
    Simulation::Get().springs.Remove(*this);
    Release();
}

void VerticalSpring::Sync() {
    if (!hanging || hanging->type != BodyType::Dynamic) return Release();
    // The joint's axis turns with the anchor.
    if (joint_ && joint_->GetBodyA()->GetAngle() != anchorAngle_) Release();
    if (!joint_) Build();
    // Build makes nothing while either Box2D body is missing; the next Sync tries again.
    if (!joint_) return;

    hanging->isHeldBySpring_ = true;
    b2Body& body = *joint_->GetBodyB();
    if (!body.IsAwake() && b2Distance(body.GetPosition(), joint_->GetAnchorA()) > kRestingSlack) {
        body.SetAwake(true);
    }
}

void VerticalSpring::Build() {
    const Body* anchor = GetComponent<Body>();
    b2WheelJointDef definition;
    // The local anchors stay at their default of zero, so the joint ties the two bodies' origins.
    definition.bodyA = anchor ? anchor->link_.Get() : nullptr;
    definition.bodyB = hanging->link_.Get();
    if (!definition.bodyA || !definition.bodyB || definition.bodyA == definition.bodyB) return;

    const float rate = 2 * b2_pi * frequency;
    // World up, turned into the anchor's own frame.
    definition.localAxisA = definition.bodyA->GetLocalVector({0, 1});
    // Stiffness is mass times the angular rate squared. For a mass of 1 and a frequency of 4, the
    // rate is about 25.1 and the stiffness about 632; with a damping of 0.35 the next line gives
    // about 17.6.
    definition.stiffness = hanging->mass * rate * rate;
    definition.damping = 2 * hanging->mass * damping * rate;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = Simulation::Get().world.CreateJoint(&definition);
    anchorAngle_ = definition.bodyA->GetAngle();
}

void VerticalSpring::Release() {
    if (joint_) Simulation::Get().world.DestroyJoint(std::exchange(joint_, nullptr));
}
