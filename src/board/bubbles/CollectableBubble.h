#pragma once

#include "board/bubbles/Bubble.h"

namespace Corvalis {

/// A collectable that hangs in a cell of its own.
class CollectableBubble final : public Bubble {
public:
    CollectableBubbleType Type{};

    TilePtr GetTileInfo() const override;
    void Describe(Description& d) override;
};

}  // namespace Corvalis
