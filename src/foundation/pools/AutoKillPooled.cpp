/*
 * Adds up frame time and returns the object to its pool once `Delay` is reached.
 */
#include "foundation/pools/AutoKillPooled.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "foundation/pools/ObjectPool.h"

REGISTER_COMPONENT(AutoKillPooled);

void AutoKillPooled::Describe(Description& d) {
    d.Field("Delay", Delay);
}

void AutoKillPooled::OnUpdate() {
    accTime += Clock::Delta();
    if (accTime < Delay) return;
    // Without a `PooledObject` nothing happens.
    if (auto* pooledObject = GetComponent<PooledObject>()) pooledObject->ReturnToPool();
}
