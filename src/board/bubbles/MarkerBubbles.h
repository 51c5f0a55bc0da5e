#pragma once

#include "board/bubbles/Bubble.h"
#include "engine/scene/Component.h"

// The bubbles that take no part in the rules.

namespace Corvalis {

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

}  // namespace Corvalis
