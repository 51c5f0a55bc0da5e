/*
 * Keeps a body and an object together in both directions. Follow carries moves made by code to the
 * body, and Lead carries the simulation's moves to the object. Both end in Remember, so a move
 * made by one is not taken for news by the other.
 */
#include "engine/physics/BodyLink.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

b2Body& BodyLink::Follow(const SceneObject& object) {
    const Affine& pose = object.LocalToWorld();
    // An exact comparison is enough, as the pose was stored as it stood. It also spares a resting
    // body from being woken.
    if (body_ && pose.origin == objectPose_.origin && pose.xAxis == objectPose_.xAxis) return *body_;

    if (!body_) {
        const b2BodyDef definition;
        body_ = Simulation::Get().world.CreateBody(&definition);
    }
    body_->SetTransform(ToBox2D(pose.origin), std::atan2(pose.xAxis.y, pose.xAxis.x));
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
    // SetTransform wakes nobody, so whatever rested on the body would stay asleep in the air once
    // it is gone.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    Remember(object);
    return *body_;
}

void BodyLink::Lead(SceneObject& object) {
    const Vec2 position = FromBox2D(body_->GetPosition());
    // Only the change is added, so the object keeps whole turns and any rotation of its parents.
    // From 0.1 to 0.15 radians adds about 2.9 degrees.
    const float turn = body_->GetAngle() - bodyAngle_;
    if (position == bodyPosition_ && turn == 0) return;
    object.SetPosition(position);
    object.SetLocalRotation(object.LocalRotation() + turn * kRadiansToDegrees);
    Remember(object);
}

void BodyLink::Release() {
    // The pointer is cleared along with the body, so a second call does nothing and the next
    // Follow makes a new one.
    if (body_) body_->GetWorld()->DestroyBody(std::exchange(body_, nullptr));
}

void BodyLink::Remember(const SceneObject& object) {
    objectPose_ = object.LocalToWorld();
    bodyPosition_ = FromBox2D(body_->GetPosition());
    bodyAngle_ = body_->GetAngle();
}
