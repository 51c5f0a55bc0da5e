/*
 * Moves the hanging part of a bubble between rest, a wobble on a spring and free flight. Rest is
 * the common ground: SlideFrom and Release start from it, and a wobble ends in it. It switches the
 * physics components off without removing them, so the next kick or release finds them again.
 * `isFree_` decides whether the body may move sideways and collide, while `isSolid_` outlasts a
 * Rest and is reset only by OnEnable.
 */
#include "board/bubbles/HangBody.h"

#include "board/grid/ScreenLayoutInfo.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VerticalSpring.h"
#include "engine/tween/Tweens.h"

namespace Corvalis {

REGISTER_COMPONENT(HangBody);

namespace {

constexpr std::string_view kHangingLayer = "Bubble";
constexpr std::string_view kFallingLayer = "FallingBubble";
/// By then a wobble is too small to see.
constexpr float kWobbleSeconds = 0.6f;
constexpr float kBounciness = 0.5f;

template <class T>
void SwitchOff(const SceneObject& object) {
    if (T* component = object.GetComponent<T>()) component->SetEnabled(false);
}

template <class T>
T& SwitchOn(SceneObject& object) {
    T& component = object.GetOrAddComponent<T>();
    component.SetEnabled(true);
    return component;
}

}  // namespace

void HangBody::OnEnable() {
    isSolid_ = true;
    Rest(false);
}

void HangBody::Rest(bool isSprung) {
    isSprung_ = isSprung;
    isFree_ = false;
    StopAllRoutines();
    slide_.Kill();
    if (body_ && body_->IsEnabled()) {
        SwitchOff<VerticalSpring>(*Object().Parent());
        SwitchOff<Body>(*Object().Parent());
        // `isFree_` is already false, so this turns the collider off whatever `isSolid_` says.
        SwitchCollider();
        body_->SetEnabled(false);
    }
    Object().SetPlacement({});
    Object().SetLayer(LayerNumber(kHangingLayer));
}

Body& HangBody::Simulate(Vec2 velocity) {
    body_ = &SwitchOn<Body>(Object());
    body_->velocity = velocity;
    body_->angularVelocity = 0;
    // A wobbling body may only move up and down; a free one may also drift and spin.
    body_->freezeX = body_->freezeRotation = !isFree_;
    return *body_;
}

void HangBody::Kick(Vec2 velocity) {
    // A slide has the position to itself, so kicks are ignored until it ends.
    if (!isSprung_ || slide_.IsRunning() || !IsActiveAndEnabled()) return;
    SceneObject& anchor = *Object().Parent();
    SwitchOn<Body>(anchor).type = BodyType::Kinematic;
    SwitchOn<VerticalSpring>(anchor).hanging = &Simulate({0, velocity.y});
    // Each kick restarts the wait: one at 0 and another at 0.4 seconds settle at 1.0.
    StopAllRoutines();
    StartRoutine(SettleLater());
}

Routine HangBody::SettleLater() {
    co_await Seconds(kWobbleSeconds);
    Rest(true);
}

void HangBody::SlideFrom(Vec2 position, float seconds) {
    Rest(isSprung_);
    Object().SetPosition(position);
    slide_ = Tweens::MoveLocal(Object(), Vec2{0}, seconds).WithEase(Ease::InOutQuad);
}

void HangBody::Release(Vec2 velocity, float gravityScale) {
    // Read before Rest, which moves the object back to the anchor, so a bubble caught in
    // mid-wobble falls from where it is seen.
    const Vec2 position = Object().Position();
    Rest(false);
    // Must come after Rest, which clears it, and before Simulate and SwitchCollider, which read
    // it.
    isFree_ = true;
    Object().SetPosition(position);
    Object().SetLayer(LayerNumber(kFallingLayer));
    Simulate(velocity).gravityScale = gravityScale;
    SwitchCollider();
}

Vec2 HangBody::Velocity() const {
    return body_ && body_->IsEnabled() ? body_->velocity : Vec2{0};
}

void HangBody::SetSolid(bool isSolid) {
    isSolid_ = isSolid;
    // While it hangs the choice is only remembered; Release applies it.
    if (isFree_) SwitchCollider();
}

void HangBody::SwitchCollider() {
    if (!isFree_ || !isSolid_) return SwitchOff<CircleCollider>(Object());
    CircleCollider& collider = SwitchOn<CircleCollider>(Object());
    collider.radius = kBubbleSize / 2;
    collider.bounciness = kBounciness;
}

}  // namespace Corvalis
