#pragma once

#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// Destroys the colour group of the bubble that it hits.
class RainbowBoosterBubble final : public PurchasableBoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
