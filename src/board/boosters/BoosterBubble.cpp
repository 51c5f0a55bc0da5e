/*
 * Carries what hanging boosters share: clearing the fired mark whenever the bubble is enabled,
 * writing a tile record of type, direction and cover, and placing the burst that the effects pool
 * gives for the type.
 */
#include "board/boosters/BoosterBubble.h"

#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/ColorBubbleParticle.h"
#include "board/effects/FxPool.h"
#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"

namespace Corvalis {

void BoosterBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
    d.Field("activateType", activateType);
    d.Field("startDir", startDir);
}

void BoosterBubble::OnEnable() {
    Bubble::OnEnable();
    // A pooled bubble may have fired in its last use.
    isActivated = false;
}

void BoosterBubble::MarkFired() {
    isActivated = true;
    DropCover();
}

TilePtr BoosterBubble::GetTileInfo() const {
    return RecordAs(Type);
}

TilePtr BoosterBubble::RecordAs(BoosterBubbleType type) const {
    auto tile = std::make_shared<BoosterTileInfo>();
    tile->BubbleType = type;
    tile->startDir = startDir;
    RecordCover(*tile);
    return tile;
}

SceneObject* BoosterBubble::ShowExplosionFx(FxPool& fxPool) {
    return PlaceEffect(fxPool.GetBoosterBubbleParticle(Type));
}

SceneObject* BoosterBubble::ShowTintedExplosionFx(FxPool& fxPool) {
    // Named in full, so that an override of ShowExplosionFx can call this method without ending up
    // in itself again.
    SceneObject* burst = BoosterBubble::ShowExplosionFx(fxPool);
    auto* emitter = burst ? burst->GetComponent<ParticleEmitter>() : nullptr;
    const auto* shot = dynamic_cast<ColorBubble*>(Rules().LastShotBubble());
    // Without an emitter, or when the last shot was not a colour bubble, the burst keeps its own
    // colour.
    if (emitter && shot) emitter->startColor = FadingToWhite(shot->Type);
    return burst;
}

}  // namespace Corvalis
