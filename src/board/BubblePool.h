#pragma once

#include <vector>

#include "board/Kinds.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class BlockerBubble;
class BoosterBubble;
class CollectableBubble;
class ColorBubble;
class PurchasableBoosterBubble;

/// The pools of a level's bubbles and covers. Each list is indexed by the number of a kind.
class BubblePool final : public MonoSingle<BubblePool> {
public:
    std::vector<Ref<ObjectPool>> BoosterBubblePools;
    std::vector<Ref<ObjectPool>> BlockerBubblePools;
    std::vector<Ref<ObjectPool>> CollectableBubblePools;
    std::vector<Ref<ObjectPool>> CoverPools;
    std::vector<Ref<ObjectPool>> PurchasableBoosterBubblePools;
    Ref<ObjectPool> ColorBubblePool;

    // Each gives an active bubble that is off the grid, and throws for a kind without a pool.
    ColorBubble& GetColorBubble(ColorBubbleType type);
    BlockerBubble& GetBlockerBubble(BlockerBubbleType type);
    BoosterBubble& GetBoosterBubble(BoosterBubbleType type);
    CollectableBubble& GetCollectableBubble(CollectableBubbleType type);
    PurchasableBoosterBubble& GetPurchasableBoosterBubble(PurchasableBoosterBubbleType type);
    ObjectPool& GetCoverPool(CoverType type);

    void Describe(Description& d) override;
};

}  // namespace Corvalis
