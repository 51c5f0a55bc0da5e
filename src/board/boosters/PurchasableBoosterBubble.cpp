/*
 * Gives bought boosters their shared defaults: a miss is passed straight to the rules, and a
 * request for a saved record logs an error and yields null.
 */
#include "board/boosters/PurchasableBoosterBubble.h"

#include "board/RunningLevel.h"
#include "engine/data/Description.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

void PurchasableBoosterBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
}

TilePtr PurchasableBoosterBubble::GetTileInfo() const {
    Qel::LogError("PurchasableBoosterBubble does not save!!");
    return nullptr;
}

void PurchasableBoosterBubble::OnMissed(Wall) {
    Rules().OnShotMissed(*this);
}

}  // namespace Corvalis
