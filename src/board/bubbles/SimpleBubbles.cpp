/*
 * Registers five small components and holds the bodies of their few methods that need one. A
 * collectable writes its kind into a tile record, an indicator logs an error and gives no record,
 * and UpdateVisibility tests its object's picture against the main camera's view.
 */
#include "board/bubbles/SimpleBubbles.h"

#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

REGISTER_COMPONENT(CollectableBubble);
REGISTER_COMPONENT(IndicatorBubble);
REGISTER_COMPONENT(SpecialBubble);
REGISTER_COMPONENT(EmptyBubble);
REGISTER_COMPONENT(UpdateVisibility);

void CollectableBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
}

TilePtr CollectableBubble::GetTileInfo() const {
    auto tile = std::make_shared<CollectableTileInfo>();
    tile->Type = Type;
    return tile;
}

TilePtr IndicatorBubble::GetTileInfo() const {
    Qel::LogError("IndicatorBubble does not save!!");
    return nullptr;
}

// A missing or disabled picture counts as out of sight, and a picture partly in view counts as
// visible.
bool UpdateVisibility::Visible() const {
    const Graphic* picture = GetComponent<Graphic>();
    return picture && picture->IsActiveAndEnabled() &&
           picture->WorldBounds().Overlaps(Camera::MainView().world);
}

}  // namespace Corvalis
