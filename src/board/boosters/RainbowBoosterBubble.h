#pragma once

#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// Destroys the colour group of the bubble that it hits. No bought booster's type names it, so no template or
/// pool makes it and the launcher never loads it; the kinds' table, keyed by type, has no line for it, and it
/// plays no part in a turn. The booster bar's rainbow is the nuke (`NukeBombBoosterBubble`).
class RainbowBoosterBubble final : public PurchasableBoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
