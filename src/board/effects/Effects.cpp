/*
 * Holds small effect components: one follows a target, one tints a burst, and a leaf returns
 * itself to its pool after a delay. The gradient helper fades a bubble's colour to white.
 */
#include "board/effects/Effects.h"

#include "board/bubbles/ColorBubble.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "foundation/pools/ObjectPool.h"

namespace Corvalis {

REGISTER_COMPONENT(Follow);
REGISTER_COMPONENT(ColorBubbleParticle);
REGISTER_COMPONENT(Leaf);

Gradient FadingToWhite(ColorBubbleType type) {
    const Color color = ColorBubble::TypeColor(type);
    return Gradient({{0, color}, {0.5f, color.WithAlpha(0.5f)}, {1, kWhite}});
}

void Follow::Describe(Description& d) {
    d.Field("target", target);
    d.Field("offset", offset);
}

void Follow::OnLateUpdate() {
    // Done in the late update so that it can pick up the target's movement of the same frame. A
    // null target leaves the object where it is.
    if (target) Object().SetPosition(target->Position() + offset);
}

void ColorBubbleParticle::Describe(Description& d) {
    d.Field("FragmentParticles", FragmentParticles);
    d.Field("ShineParticle", ShineParticle);
    d.Field("GlitterParticles", GlitterParticles);
}

void ColorBubbleParticle::SetColor(ColorBubbleType type) {
    SetColor(ColorBubble::TypeColor(type));
}

void ColorBubbleParticle::SetColor(Color color) {
    FragmentParticles->startColor = ShineParticle->startColor = GlitterParticles->startColor = color;
}

void Leaf::Destroy() {
    // Calls during the wait change nothing, so the delay isn't restarted and the leaf isn't
    // returned twice.
    if (!leaving_.IsRunning()) leaving_ = StartRoutine(LeaveAfterDelay());
}

Routine Leaf::LeaveAfterDelay() {
    constexpr int kMouth = 1;
    constexpr int kTears = 2;
    co_await Seconds(DestroyDelay);
    // The look is restored just before the return, so the next user of the pooled leaf doesn't get
    // the old pose.
    if (auto* animator = GetComponent<Animator>()) animator->Play("Reset");
    Object().Child(kMouth).SetLocalScale(1);
    Object().Child(kTears).SetActive(true);
    GetComponent<PooledObject>()->ReturnToPool();
}

}  // namespace Corvalis
