/*
 * Ties a collectable's one field, its type, to its description and to the tile record that makes
 * it again.
 */
#include "board/bubbles/CollectableBubble.h"

#include "engine/data/Description.h"

namespace Corvalis {

REGISTER_COMPONENT(CollectableBubble);

void CollectableBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
}

TilePtr CollectableBubble::GetTileInfo() const {
    auto tile = std::make_shared<CollectableTileInfo>();
    tile->Type = Type;
    return tile;
}

}  // namespace Corvalis
