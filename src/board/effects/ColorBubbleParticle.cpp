/*
 * Gives the three emitters of a bubble's burst one start colour, and builds the gradient from a
 * bubble's colour to white.
 */
#include "board/effects/ColorBubbleParticle.h"

#include "board/bubbles/ColorBubble.h"
#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"

namespace Corvalis {

REGISTER_COMPONENT(ColorBubbleParticle);

Gradient FadingToWhite(ColorBubbleType type) {
    const Color color = ColorBubble::TypeColor(type);
    // The first half keeps the hue and only thins it to half alpha; the second half moves on to
    // white.
    return Gradient({{0, color}, {0.5f, color.WithAlpha(0.5f)}, {1, kWhite}});
}

void ColorBubbleParticle::Describe(Description& d) {
    d.Field("FragmentParticles", FragmentParticles);
    d.Field("ShineParticle", ShineParticle);
    d.Field("GlitterParticles", GlitterParticles);
}

void ColorBubbleParticle::SetColor(ColorBubbleType type) {
    // Turns the type into a colour, so both overloads set the emitters in one place.
    SetColor(ColorBubble::TypeColor(type));
}

void ColorBubbleParticle::SetColor(Color color) {
    FragmentParticles->startColor = ShineParticle->startColor = GlitterParticles->startColor = color;
}

}  // namespace Corvalis
