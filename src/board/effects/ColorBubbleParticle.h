#pragma once

#include "board/Kinds.h"
#include "engine/effects/Gradient.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

namespace Corvalis {

/// From a bubble's colour, through half transparency, to white.
Gradient FadingToWhite(ColorBubbleType type);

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

}  // namespace Corvalis
