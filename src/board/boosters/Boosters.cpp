#include "board/boosters/Boosters.h"

#include "board/BubbleFactory.h"
#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BombBubble);
REGISTER_COMPONENT(ColorBombBubble);
REGISTER_COMPONENT(QuakeBubble);
REGISTER_COMPONENT(PaintBubble);
REGISTER_COMPONENT(TransparencyBubble);
REGISTER_COMPONENT(LightningBubble);
REGISTER_COMPONENT(HorizontalBombBubble);
REGISTER_COMPONENT(Fireball);
REGISTER_COMPONENT(Spark3);

BubbleList BombBubble::Resolve(Level& level, Bubble*) {
    return Blast::Aimed(level, GetCell());
}

BubbleList ColorBombBubble::Resolve(Level& level, Bubble*) {
    return Blast::Aimed(level, GetCell());
}

BubbleList QuakeBubble::Resolve(Level& level, Bubble*) {
    MarkFired();
    SoundPlayer::PlaySoundFx(Sound::kGamePopPotion);
    return Blast::Aimed(level, GetCell());
}

BubbleList PaintBubble::Resolve(Level& level, Bubble*) {
    MarkFired();
    // The bubbles that the turn model painted, in the colour that it drew; then the shot that set it off and
    // the paint itself go, as the model's pops of them come due.
    const RunningLevel::Aim aim = Rules().PlayAim(GetCell());
    for (const TurnEvent& event : aim.noted) {
        auto* bubble = dynamic_cast<ColorBubble*>(level.GetTile(event.cell));
        if (bubble && event.what == TurnEvent::What::Changed && event.cover == CoverType::None)
            ColorBubble::ChangeBubbleColor(*bubble, event.color);
    }
    Rules().RemoveFloatingBubbles();
    SoundPlayer::PlaySoundFx(Sound::kGamePopPaint);
    return {};
}

BubbleList LightningBubble::Resolve(Level& level, Bubble*) {
    MarkFired();
    SoundPlayer::PlaySoundFx(Sound::kGamePopLightning);
    return Blast::Aimed(level, GetCell());
}

BubbleList HorizontalBombBubble::Resolve(Level& level, Bubble*) {
    return Blast::Row(level, Row);
}

}  // namespace Corvalis
