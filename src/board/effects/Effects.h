#pragma once

#include "board/Kinds.h"
#include "engine/effects/Gradient.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

namespace Corvalis {

/// From a bubble's colour, through half transparency, to white.
Gradient FadingToWhite(ColorBubbleType type);

/// Keeps its object at another's position.
class Follow final : public Component {
public:
    Ref<SceneObject> target;
    Vec2 offset{0};

    void Describe(Description& d) override;

private:
    void OnLateUpdate() override;
};

/// Tints the burst of a colour bubble.
class ColorBubbleParticle final : public Component {
public:
    void SetColor(ColorBubbleType type);
    void SetColor(Color color);
    void Describe(Description& d) override;

private:
    Ref<ParticleEmitter> FragmentParticles;
    Ref<ParticleEmitter> ShineParticle;
    Ref<ParticleEmitter> GlitterParticles;
};

/// A pooled leaf with a face: its second child is the mouth, its third the tears.
class Leaf final : public Component {
public:
    static constexpr float DestroyDelay = 2;

    /// After `DestroyDelay` it resets itself and goes back to its pool.
    void Destroy();

private:
    Routine LeaveAfterDelay();

    RoutineHandle leaving_;
};

}  // namespace Corvalis
