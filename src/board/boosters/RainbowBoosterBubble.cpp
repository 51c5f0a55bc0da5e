/*
 * Lists the colour matches of the bubble it touched, and itself last.
 */
#include "board/boosters/RainbowBoosterBubble.h"

#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/data/ComponentRegistry.h"

namespace Corvalis {

REGISTER_COMPONENT(RainbowBoosterBubble);

BubbleList RainbowBoosterBubble::Resolve(Level& level, Bubble&, Bubble* touchedBubble) {
    auto* touched = dynamic_cast<ColorBubble*>(touchedBubble);
    // A null touch or one on another kind of bubble fails the cast, leaving only the booster
    // itself.
    BubbleList hit = touched ? LevelUtils::GetMatches(level, *touched) : BubbleList{};
    hit.emplace_back(this);
    return hit;
}

}  // namespace Corvalis
