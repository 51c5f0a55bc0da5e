/*
 * Registers the three marker components; asking an IndicatorBubble for its record logs an error
 * and gives null.
 */
#include "board/bubbles/MarkerBubbles.h"

#include "engine/data/ComponentRegistry.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

REGISTER_COMPONENT(IndicatorBubble);
REGISTER_COMPONENT(SpecialBubble);
REGISTER_COMPONENT(EmptyBubble);

TilePtr IndicatorBubble::GetTileInfo() const {
    Qel::LogError("IndicatorBubble does not save!!");
    return nullptr;
}

}  // namespace Corvalis
