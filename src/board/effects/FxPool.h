#pragma once

#include <string_view>
#include <vector>

#include "board/Kinds.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class Bubble;

/// The pools of a level's bursts and trails. Each list is indexed by the number of a kind.
class FxPool final : public MonoSingle<FxPool> {
public:
    std::vector<Ref<ObjectPool>> BlockerBubbleParticlePools;
    std::vector<Ref<ObjectPool>> BoosterBubbleParticlePools;
    std::vector<Ref<ObjectPool>> PurchaseBoosterBubbleParticlePools;
    std::vector<Ref<ObjectPool>> CoverParticlePools;
    Ref<ObjectPool> ColorBubbleParticlePool;
    Ref<ObjectPool> BubbleShootTrailPool;
    Ref<ObjectPool> FireBallShootTrailPool;
    Ref<ObjectPool> NukeBombShootTrailPool;
    Ref<ObjectPool> BombShootTrailPool;
    Ref<ObjectPool> LongTrailPool;
    Ref<ObjectPool> CelebrateFireWorkPool;
    Ref<ObjectPool> JoltFollowEffect;
    Ref<ObjectPool> FirecrackerParticlePool;

    // A burst for the caller to place, or null for a kind that has none. It goes back by itself.
    SceneObject* GetBlockerBubbleParticle(BlockerBubbleType type);
    SceneObject* GetBoosterBubbleParticle(BoosterBubbleType type);
    SceneObject* GetPurchasibleBoosterBubbleParticle(PurchasableBoosterBubbleType type);
    SceneObject* GetCoverParticle(CoverType type);
    SceneObject* GetColorBubbleParticle(ColorBubbleType type);
    SceneObject* GetFirecrackerParticle();
    void ShowFirework(Vec2 position);

    /// A trail that follows the bubble until it is removed.
    SceneObject* AddBubbleTrail(Bubble& bubble, bool longTrail);
    /// Cuts the ribbon, lets the sparks in the air finish, and then takes the trail back.
    void RemoveBubbleTrailOnParticleComplete(SceneObject* trail);
    void RemoveBubbleTrail(SceneObject* trail, float waitSec);
    /// Takes back the long trails.
    void Reset();

    void Describe(Description& d) override;

private:
    ObjectPool& TrailPoolFor(const Bubble& bubble, bool longTrail) const;
};

}  // namespace Corvalis
