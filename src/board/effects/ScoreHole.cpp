/*
 * Plays the falling sound when a collider enters the trigger, unless the score is 0; a negative
 * score sounds too.
 */
#include "board/effects/ScoreHole.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(ScoreHole);

void ScoreHole::Describe(Description& d) {
    d.Field("Score", Score);
}

void ScoreHole::OnTrigger(Collider&) {
    if (Score != 0) SoundPlayer::PlaySoundFx(Sound::kFallHole);
}

}  // namespace Corvalis
