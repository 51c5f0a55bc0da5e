#include "board/boosters/NukeBombBoosterBubble.h"

#include <functional>

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(NukeBombBoosterBubble);

namespace {

/// The colour bubbles around a nuke, then the group of each, then the nuke.
BubbleList NukeTargets(Level& level, Bubble& shot, Bubble& nuke,
                       const std::function<BubbleList(const Level&, ColorBubble&)>& groupOf) {
    BubbleList hit = LevelUtils::GetRing(level, shot, 1);
    std::erase_if(hit, [](Bubble* bubble) { return !dynamic_cast<ColorBubble*>(bubble); });
    for (Bubble* touching : BubbleList(hit)) {
        const BubbleList group = groupOf(level, static_cast<ColorBubble&>(*touching));
        hit.insert(hit.end(), group.begin(), group.end());
    }
    if (nuke.IsOnGrid()) hit.emplace_back(&nuke);
    return hit;
}

}  // namespace

BubbleList NukeBombBoosterBubble::ExplodeList(Level& level, Bubble& shotBubble) {
    return NukeTargets(level, shotBubble, *this, LevelUtils::PreviewMatches);
}

BubbleList NukeBombBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopRainbow);
    // The groups that the model took, a two-colour neighbour's by the half that it drew, and the ice that
    // they melt.
    return Blast::Aimed(level, shotBubble.GetCell());
}

}  // namespace Corvalis
