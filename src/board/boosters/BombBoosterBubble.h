#pragma once

#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// Destroys the two rings around it.
class BombBoosterBubble final : public PurchasableBoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
