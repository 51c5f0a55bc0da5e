/*
 * Marks a bubble's first bounce off a bat with a firework and a sound.
 */
#include "board/effects/FlyingBat.h"

#include "board/bubbles/Bubble.h"
#include "board/effects/FxPool.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(FlyingBat);

void CelebrateBounce(const Collider& other, Vec2 position) {
    Bubble* bubble = other.Object().GetComponentInParent<Bubble>();
    // The exchange sets the flag while reading it, so a bubble's second contact stops here.
    if (!bubble || std::exchange(bubble->IsHitBooster, true)) return;
    FxPool::Inst->ShowFirework(position);
    SoundPlayer::PlaySoundFx(Sound::kBounceUI);
}

}  // namespace Corvalis
