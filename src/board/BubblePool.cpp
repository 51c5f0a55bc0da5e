/*
 * Hands out bubbles by kind. Each getter turns its kind into an index into its own list, takes an
 * object from the pool there and renews its bubble component before returning it. Colour bubbles
 * share one pool and are given their colour afterwards, while covers are handed over as the pool
 * itself. The lists are filled by position, so their order has to follow the enumerations.
 */
#include "board/BubblePool.h"

#include <stdexcept>

#include <fmt/format.h>

#include "board/boosters/BoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/CollectableBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "engine/data/Description.h"

namespace Corvalis {

REGISTER_COMPONENT(BubblePool);

namespace {

template <class Kind>
ObjectPool& PoolOf(const std::vector<Ref<ObjectPool>>& pools, Kind kind) {
    // A negative kind such as BlockerBubbleType::None (-1) wraps to a huge index here, so the
    // bounds check below rejects it along with kinds past the end of the list.
    const auto index = static_cast<size_t>(kind);
    if (index >= pools.size() || !pools[index])
        throw std::out_of_range(fmt::format("No pool for {} {}", TypeName<Kind>(), EnumName(kind)));
    return *pools[index];
}

template <class T>
T& Take(ObjectPool& pool) {
    SceneObject* object = pool.GetObject();
    T* bubble = object ? object->GetComponent<T>() : nullptr;
    // A pool that gave no object and an object without the component both end here, so the
    // reference returned is a real one.
    if (!bubble) throw std::logic_error(fmt::format("The pool {} holds no {}", pool.Name(), TypeName<T>()));
    bubble->Renew();
    return *bubble;
}

}  // namespace

void BubblePool::Describe(Description& d) {
    d.Field("BoosterBubblePools", BoosterBubblePools);
    d.Field("BlockerBubblePools", BlockerBubblePools);
    d.Field("CollectableBubblePools", CollectableBubblePools);
    d.Field("CoverPools", CoverPools);
    d.Field("PurchasableBoosterBubblePools", PurchasableBoosterBubblePools);
    d.Field("ColorBubblePool", ColorBubblePool);
}

ColorBubble& BubblePool::GetColorBubble(ColorBubbleType type) {
    ColorBubble& bubble = Take<ColorBubble>(*ColorBubblePool);
    // Set on every take, since a reused bubble could still carry the values of its last use.
    bubble.collectable = false;
    bubble.SetCollectType(COLLECT_TYPE::None);
    bubble.SetColor(type);
    return bubble;
}

BlockerBubble& BubblePool::GetBlockerBubble(BlockerBubbleType type) {
    return Take<BlockerBubble>(PoolOf(BlockerBubblePools, type));
}

BoosterBubble& BubblePool::GetBoosterBubble(BoosterBubbleType type) {
    return Take<BoosterBubble>(PoolOf(BoosterBubblePools, type));
}

CollectableBubble& BubblePool::GetCollectableBubble(CollectableBubbleType type) {
    return Take<CollectableBubble>(PoolOf(CollectableBubblePools, type));
}

PurchasableBoosterBubble& BubblePool::GetPurchasableBoosterBubble(PurchasableBoosterBubbleType type) {
    return Take<PurchasableBoosterBubble>(PoolOf(PurchasableBoosterBubblePools, type));
}

ObjectPool& BubblePool::GetCoverPool(CoverType type) {
    return PoolOf(CoverPools, type);
}

}  // namespace Corvalis
