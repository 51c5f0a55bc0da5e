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

namespace {
constexpr int kPaintRadius = 2;
}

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

BubbleList PaintBubble::Resolve(Level& level, Bubble* shotBubble) {
    MarkFired();
    const auto painted = LevelUtils::GetNeighboursInRadius<ColorBubble>(level, *this, kPaintRadius);
    // The colour that the turn model drew, which it gave to every bubble that it painted.
    std::optional<ColorBubbleType> color;
    const auto isPaint = [&color](const TurnEvent& event) {
        return event.cover == CoverType::None && event.color != ColorBubbleType::NONE &&
               (!color || event.color == *color);
    };
    for (ColorBubble* bubble : painted) {
        if (const auto drawn = Rules().PlayDrawn(TurnEvent::What::Changed, bubble->GetCell(), isPaint))
            color = drawn->color;
    }
    if (!color) color = BubbleFactory::Inst->GetRandomColor();
    for (ColorBubble* bubble : painted) ColorBubble::ChangeBubbleColor(*bubble, *color);
    Rules().DestroyBubble(shotBubble, true, true, false);
    Rules().DestroyBubble(this, true, true, false);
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
