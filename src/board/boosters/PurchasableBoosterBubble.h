#pragma once

#include "board/bubbles/Bubble.h"

namespace Corvalis {

class Level;

/// A booster that the player spends. It is shot like any bubble, and on landing lists what it destroys.
class PurchasableBoosterBubble : public Bubble {
public:
    PurchasableBoosterBubbleType Type{};

    /// `shotBubble` is the landed booster. The list may name a bubble more than once.
    virtual BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) = 0;

    /// It is never part of a saved board.
    TilePtr GetTileInfo() const override;
    void Describe(Description& d) override;

protected:
    void OnMissed(Wall wall) override;
};

}  // namespace Corvalis
