#include "board/boosters/BombBoosterBubble.h"

#include "board/boosters/Blast.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BombBoosterBubble);

namespace {

constexpr int kBombRadius = 2;

}  // namespace

BubbleList BombBoosterBubble::Resolve(Level& level, Bubble&, Bubble*) {
    BubbleList hit = LevelUtils::GetRing(level, *this, 1, kBombRadius);
    hit.emplace_back(this);
    Blast::SpareBlockers(hit);
    SoundPlayer::PlaySoundFx(Sound::kGamePopBomb);
    return hit;
}

}  // namespace Corvalis
