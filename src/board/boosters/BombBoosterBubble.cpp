/*
 * Plays the bomb's sound and returns the bubbles that the turn model aimed at from the shot's own
 * cell; the touched bubble plays no part.
 */
#include "board/boosters/BombBoosterBubble.h"

#include "board/boosters/Blast.h"
#include "board/grid/Level.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BombBoosterBubble);

BubbleList BombBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopBomb);
    return Blast::Aimed(level, shotBubble.GetCell());
}

}  // namespace Corvalis
