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

/// A ghost with which the aim line marks the cells that a booster would reach.
class IndicatorBubble final : public Bubble {
public:
    TilePtr GetTileInfo() const override;
};

/// A bubble with no behaviour and no record.
class SpecialBubble final : public Bubble {
public:
    TilePtr GetTileInfo() const override { return nullptr; }
};

/// Only marks its object.
class EmptyBubble final : public Component {};

/// Tells whether the picture on its object is on screen.
class UpdateVisibility final : public Component {
public:
    bool Visible() const;
};

}  // namespace Corvalis
