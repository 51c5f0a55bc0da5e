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

BubbleList PaintBubble::Resolve(Level&, Bubble*) {
    MarkFired();
    // The bubbles that the turn model painted take their colour as the player reaches the model's moment of
    // it, in order with the mines that go off about them; the shot that set it off and the paint itself go as
    // the model's pops of them come due.
    Rules().PlayAim(GetCell());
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
