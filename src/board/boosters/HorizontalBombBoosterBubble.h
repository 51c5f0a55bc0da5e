#pragma once

#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// Destroys the row of the bubble that it was aimed at.
class HorizontalBombBoosterBubble final : public PurchasableBoosterBubble {
public:
    /// The neighbour nearest to the end of the aim line, or else the shot itself.
    static Bubble& BombTarget(const Level& level, Bubble& shotBubble);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
