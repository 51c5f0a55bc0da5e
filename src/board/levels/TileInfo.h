#pragma once

#include <memory>

#include "board/Kinds.h"

namespace Corvalis {

/// The content of one cell, as a level file or an undo snapshot holds it.
///
/// A record's `counterNum` is the starting number of a Counter cover, or else whether a Metal cover or a
/// blocker starts open.
struct TileInfo {
    virtual ~TileInfo() = default;
    /// Whether `tile` is of the same kind and would make the same bubble, a friend inside it aside.
    virtual bool Equal(const TileInfo* tile) const = 0;
};

/// Records never change once made, so copies of a level share them. Null is an empty cell.
using TilePtr = std::shared_ptr<const TileInfo>;

/// The largest number that a Counter cover can show.
inline constexpr int kMaxCounter = 9;

struct CoveredTileInfo : TileInfo {
    Corvalis::CoverType CoverType{};
    int counterNum = 0;

protected:
    bool HasSameCover(const CoveredTileInfo& other) const {
        return CoverType == other.CoverType && counterNum == other.counterNum;
    }
};

struct BubbleTileInfo final : CoveredTileInfo {
    ColorBubbleType Type{};
    /// Carries a friend to be freed.
    bool collectable = false;

    bool Equal(const TileInfo* tile) const override;
};

/// A colour bubble whose colour is chosen when the level is built.
struct RandomBubbleTileInfo final : CoveredTileInfo {
    RandomBubbleType Type{};

    bool Equal(const TileInfo* tile) const override;
};

struct BlockerTileInfo final : CoveredTileInfo {
    BlockerBubbleType BubbleType{};

    bool Equal(const TileInfo* tile) const override;
};

struct BoosterTileInfo final : CoveredTileInfo {
    BoosterBubbleType BubbleType{};
    StartDir startDir{};

    bool Equal(const TileInfo* tile) const override;
};

struct CollectableTileInfo final : TileInfo {
    CollectableBubbleType Type{};

    bool Equal(const TileInfo* tile) const override;
};

}  // namespace Corvalis
