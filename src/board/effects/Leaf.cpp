/*
 * Returns a leaf to its pool two seconds after Destroy, with its clip, mouth and tears reset for
 * the next use.
 */
#include "board/effects/Leaf.h"

#include "engine/animation/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/pools/ObjectPool.h"

namespace Corvalis {

REGISTER_COMPONENT(Leaf);

void Leaf::Destroy() {
    // A repeated call during the wait is ignored, so one leaf has one return pending.
    if (!leaving_.IsRunning()) leaving_ = StartRoutine(LeaveAfterDelay());
}

Routine Leaf::LeaveAfterDelay() {
    constexpr int kMouth = 1;
    constexpr int kTears = 2;
    co_await Seconds(DestroyDelay);
    if (auto* animator = GetComponent<Animator>()) animator->Play("Reset");
    Object().Child(kMouth).SetLocalScale(1);
    Object().Child(kTears).SetActive(true);
    GetComponent<PooledObject>()->ReturnToPool();
}

}  // namespace Corvalis
