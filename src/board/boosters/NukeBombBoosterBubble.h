#pragma once

#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// Destroys the colour group of every colour bubble beside it.
class NukeBombBoosterBubble final : public PurchasableBoosterBubble {
public:
    /// What it would destroy from where `shotBubble` is. Asking changes nothing.
    BubbleList ExplodeList(Level& level, Bubble& shotBubble);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
