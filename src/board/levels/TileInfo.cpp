/*
 * Tells whether two cell records would make the same bubble: each override casts the other record
 * to its own type, so null or another kind gives false, and then compares the fields that shape
 * the bubble, with the shared cover check for the kinds that have a cover.
 */
#include "board/levels/TileInfo.h"

namespace Corvalis {

// `collectable` is left out on purpose of the contract: a friend inside makes no difference.
bool BubbleTileInfo::Equal(const TileInfo* tile) const {
    const auto* other = dynamic_cast<const BubbleTileInfo*>(tile);
    return other && Type == other->Type && HasSameCover(*other);
}

bool RandomBubbleTileInfo::Equal(const TileInfo* tile) const {
    const auto* other = dynamic_cast<const RandomBubbleTileInfo*>(tile);
    return other && Type == other->Type && HasSameCover(*other);
}

bool BlockerTileInfo::Equal(const TileInfo* tile) const {
    const auto* other = dynamic_cast<const BlockerTileInfo*>(tile);
    return other && BubbleType == other->BubbleType && HasSameCover(*other);
}

bool BoosterTileInfo::Equal(const TileInfo* tile) const {
    const auto* other = dynamic_cast<const BoosterTileInfo*>(tile);
    return other && BubbleType == other->BubbleType && startDir == other->startDir && HasSameCover(*other);
}

bool CollectableTileInfo::Equal(const TileInfo* tile) const {
    const auto* other = dynamic_cast<const CollectableTileInfo*>(tile);
    return other && Type == other->Type;
}

}  // namespace Corvalis
