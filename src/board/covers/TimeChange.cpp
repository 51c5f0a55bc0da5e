/*
 * Recolours the morph's bubble with the colour that the turn model has already drawn, so that the
 * board shows what the model holds.
 */
#include "board/covers/TimeChange.h"

#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(TimeChange);

void TimeChange::OnTurn(Bubble& host) {
    ColorBubble* bubble = LiveColorBubble(host);
    if (!bubble) return;
    // It takes the colour that the turn model drew for it.
    const auto drawn =
        Rules().PlayDrawn(TurnEvent::What::Changed, bubble->GetCell(),
                          [](const TurnEvent& event) { return event.cover == CoverType::Morph; });
    // Without a Morph change noted for this cell, the bubble keeps its colour and no sound plays.
    if (!drawn) return;
    ColorBubble::ChangeBubbleColor(*bubble, drawn->color);
    SoundPlayer::PlaySoundFx(Sound::kGameActMorphe);
}

}  // namespace Corvalis
