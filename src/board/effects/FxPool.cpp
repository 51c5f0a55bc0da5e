/*
 * Hands out pooled bursts and trails for the board. Bursts are looked up by kind and returned for
 * the caller to place, apart from the firework, which is placed here. A trail is attached to a
 * bubble through its Follow component, and both ways of removing it first detach it and stop its
 * emitters, then return it to its pool later: one when it has faded, the other after a set time.
 */
#include "board/effects/FxPool.h"

#include <algorithm>

#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/ColorBubbleParticle.h"
#include "board/effects/Follow.h"
#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Trail.h"
#include "foundation/log/Qel.h"
#include "foundation/timing/CheckExcute.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(FxPool);

namespace {

// The kind's number is the index, so each list must keep the order of its enum. With three pools,
// kind 2 takes the last and kind 3 logs the warning and gives null. An empty slot gives null
// without a warning, as a kind that has no burst.
template <class Kind>
SceneObject* TakeBurst(const std::vector<Ref<ObjectPool>>& pools, Kind kind, std::string_view warning) {
    const auto index = static_cast<size_t>(kind);
    if (index < pools.size()) return pools[index] ? pools[index]->GetObject() : nullptr;
    Qel::LogWarningFormat("{} {}", warning, EnumName(kind));
    return nullptr;
}

std::vector<ParticleEmitter*> EmittersOf(SceneObject& trail) {
    return trail.GetComponentsInChildren<ParticleEmitter>();
}

// Leaves the trail where it is and stops new sparks; those already emitted can live on, which is
// why the return to the pool comes later.
void LetGo(SceneObject& trail) {
    if (auto* follow = trail.GetComponent<Follow>()) follow->target = nullptr;
    for (ParticleEmitter* emitter : EmittersOf(trail)) emitter->Stop();
}

bool HasFaded(SceneObject& trail) {
    const auto* ribbon = trail.GetComponent<Trail>();
    // Both parts must be finished: no points left in the ribbon, if there is one, and no emitter
    // still alive.
    return (!ribbon || ribbon->PointCount() == 0) &&
           std::ranges::none_of(EmittersOf(trail), &ParticleEmitter::IsAlive);
}

Action ReturnOf(SceneObject& trail) {
    // Holds the trail by reference, so the object must still exist when the action runs.
    return [&trail] { trail.GetComponent<PooledObject>()->ReturnToPool(); };
}

}  // namespace

void FxPool::Describe(Description& d) {
    d.Field("BlockerBubbleParticlePools", BlockerBubbleParticlePools);
    d.Field("BoosterBubbleParticlePools", BoosterBubbleParticlePools);
    d.Field("PurchaseBoosterBubbleParticlePools", PurchaseBoosterBubbleParticlePools);
    d.Field("CoverParticlePools", CoverParticlePools);
    d.Field("ColorBubbleParticlePool", ColorBubbleParticlePool);
    d.Field("BubbleShootTrailPool", BubbleShootTrailPool);
    d.Field("FireBallShootTrailPool", FireBallShootTrailPool);
    d.Field("NukeBombShootTrailPool", NukeBombShootTrailPool);
    d.Field("BombShootTrailPool", BombShootTrailPool);
    d.Field("LongTrailPool", LongTrailPool);
    d.Field("CelebrateFireWorkPool", CelebrateFireWorkPool);
    d.Field("JoltFollowEffect", JoltFollowEffect);
    d.Field("FirecrackerParticlePool", FirecrackerParticlePool);
}

SceneObject* FxPool::GetBlockerBubbleParticle(BlockerBubbleType type) {
    return TakeBurst(BlockerBubbleParticlePools, type, "GetBlockerBubbleParticlePool()");
}

SceneObject* FxPool::GetBoosterBubbleParticle(BoosterBubbleType type) {
    return TakeBurst(BoosterBubbleParticlePools, type, "BoosterBubbleParticlePools()");
}

SceneObject* FxPool::GetPurchasibleBoosterBubbleParticle(PurchasableBoosterBubbleType type) {
    return TakeBurst(PurchaseBoosterBubbleParticlePools, type, "GetBoosterBubbleParticlePool()");
}

SceneObject* FxPool::GetCoverParticle(CoverType type) {
    return TakeBurst(CoverParticlePools, type, "GetCoverParticlePool()");
}

SceneObject* FxPool::GetColorBubbleParticle(ColorBubbleType type) {
    SceneObject* burst = ColorBubbleParticlePool->GetObject();
    // Pooled bursts are shared by all colours, so the tint is set at each taking.
    burst->GetComponent<ColorBubbleParticle>()->SetColor(type);
    return burst;
}

SceneObject* FxPool::GetFirecrackerParticle() {
    return FirecrackerParticlePool->GetObject();
}

void FxPool::ShowFirework(Vec2 position) {
    CelebrateFireWorkPool->GetObject()->SetPosition(position);
}

ObjectPool& FxPool::TrailPoolFor(const Bubble& bubble, bool longTrail) const {
    const auto* bought = dynamic_cast<const PurchasableBoosterBubble*>(&bubble);
    // longTrail matters just for bubbles that weren't bought; a bought booster's trail depends on
    // its type alone.
    if (!bought) return longTrail ? *LongTrailPool : *BubbleShootTrailPool;
    if (bought->Type == PurchasableBoosterBubbleType::FireBall) return *FireBallShootTrailPool;
    // Any bought type other than FireBall and NukeBomb gets the bomb's trail.
    return bought->Type == PurchasableBoosterBubbleType::NukeBomb ? *NukeBombShootTrailPool
                                                                  : *BombShootTrailPool;
}

SceneObject* FxPool::AddBubbleTrail(Bubble& bubble, bool longTrail) {
    SceneObject& trail = *TrailPoolFor(bubble, longTrail).GetObject();
    // Placed at once, so that the trail doesn't start from its last position before Follow first
    // runs.
    trail.SetPosition(bubble.HangPosition());
    trail.GetComponent<Follow>()->target = &bubble.HangObject();
    auto* ribbon = trail.GetComponent<Trail>();
    const auto* colored = dynamic_cast<ColorBubble*>(&bubble);
    // The ribbon takes the bubble's colour for a long trail or a bubble under a Bat cover; an
    // ordinary shot's ribbon isn't recoloured here.
    if (ribbon && colored && (longTrail || bubble.coverType == CoverType::Bat))
        ribbon->gradient = FadingToWhite(colored->Type);
    return &trail;
}

void FxPool::RemoveBubbleTrailOnParticleComplete(SceneObject* trail) {
    if (!trail) return;
    LetGo(*trail);
    // The ribbon goes at once; only the sparks already in the air are left to finish.
    if (auto* ribbon = trail->GetComponent<Trail>()) ribbon->Clear();
    // Waits on the state of the sparks instead of a fixed time, so the trail isn't taken back
    // while one is still visible.
    CheckExcute::Subscribe(
        trail, [trail] { return HasFaded(*trail); }, ReturnOf(*trail));
}

void FxPool::RemoveBubbleTrail(SceneObject* trail, float waitSec) {
    if (!trail) return;
    LetGo(*trail);
    // The ribbon isn't cleared here, so it can run out during the wait. A waitSec shorter than the
    // fade cuts off what is left.
    DelayedCall::Get()->call(trail, waitSec, ReturnOf(*trail));
}

void FxPool::Reset() {
    // The other pools are left alone, so their bursts and trails go on to their own return.
    LongTrailPool->Reset();
}

}  // namespace Corvalis
