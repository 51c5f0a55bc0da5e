#include "board/covers/TimeChange.h"

#include "board/bubbles/ColorBubble.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(TimeChange);

void TimeChange::OnTurn(Bubble& host) {
    ColorBubble* bubble = LiveColorBubble(host);
    if (!bubble) return;
    ColorBubble::ChangeBubbleRandomColor(*bubble);
    SoundPlayer::PlaySoundFx(Sound::kGameActMorphe);
}

}  // namespace Corvalis
