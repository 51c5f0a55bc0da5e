/*
 * Picks the bubble that the row bomb is aimed at, and on landing plays its sound and returns what
 * the turn model aimed at from its cell.
 */
#include "board/boosters/HorizontalBombBoosterBubble.h"

#include <algorithm>

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(HorizontalBombBoosterBubble);

Bubble& HorizontalBombBoosterBubble::BombTarget(const Level& level, Bubble& shotBubble) {
    const BubbleList neighbours = LevelUtils::GetNeighbours(level, &shotBubble);
    const std::optional<Vec2> aimed = Rules().AimLineEnd();
    // The empty case must leave here, since the result of min_element is dereferenced below.
    if (neighbours.empty() || shotBubble.Row == 0 || !aimed) return shotBubble;
    const auto distance = [&](const Bubble* bubble) { return glm::distance(bubble->Position(), *aimed); };
    // Of two neighbours equally near, the one listed first wins.
    return **std::ranges::min_element(neighbours, {}, distance);
}

BubbleList HorizontalBombBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopLightning);
    return Blast::Aimed(level, shotBubble.GetCell());
}

}  // namespace Corvalis
