/*
 * Collisions on the way down become sounds and fireworks here, gated by the bubble's hit flag for
 * a bounce and by the score for a hole.
 */
#include "board/effects/Obstacles.h"

#include "board/bubbles/Bubble.h"
#include "board/effects/FxPool.h"
#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(FlyingBat);
REGISTER_COMPONENT(ScoreHole);

void CelebrateBounce(const Collider& other, Vec2 position) {
    Bubble* bubble = other.Object().GetComponentInParent<Bubble>();
    // The exchange sets the flag while reading it, so a second bounce of the same bubble returns
    // here.
    if (!bubble || std::exchange(bubble->IsHitBooster, true)) return;
    FxPool::Inst->ShowFirework(position);
    SoundPlayer::PlaySoundFx(Sound::kBounceUI);
}

void ScoreHole::Describe(Description& d) {
    d.Field("Score", Score);
}

void ScoreHole::OnTrigger(Collider&) {
    if (Score != 0) SoundPlayer::PlaySoundFx(Sound::kFallHole);
}

}  // namespace Corvalis
