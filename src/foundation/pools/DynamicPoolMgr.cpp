/*
 * Keeps one pool per template and hands out objects from it. A scene transition sets the pools
 * aside, and the next loaded scene destroys them, so objects still out keep their pool in between.
 */
#include "foundation/pools/DynamicPoolMgr.h"

#include "engine/scene/Scenes.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/DelayedCall.h"

void DynamicPoolMgr::OnCreate() {
    MonoSingleton::OnCreate();
    QelEventManager::addEventListener(EventId::kScreenTransition, this, &DynamicPoolMgr::ClearPool);
    Scenes::Loaded().Add(this, [this](const std::string&) { DestroyForgottenPools(); });
}

void DynamicPoolMgr::Initialize(const Template& prefab, int initialSize) {
    if (objectPools.contains(prefab)) return;
    auto& pool = SceneObject::Create(prefab.Name(), &Object()).AddComponent<ObjectPool>();
    pool.Prefab = prefab;
    pool.InitialSize = initialSize;
    objectPools[prefab] = &pool;
    pool.Initialize();
}

SceneObject* DynamicPoolMgr::Create(const Template& prefab, float autoDestroySec) {
    // Does nothing if the pool exists, so the lookup below finds one either way.
    Initialize(prefab, DefaultInitialSize);
    SceneObject* object = objectPools[prefab]->GetObject();
    if (object && autoDestroySec > 0)
        DelayedCall::Get()->call(object, autoDestroySec, [this, object] { Return(object); });
    return object;
}

void DynamicPoolMgr::Return(SceneObject* object) {
    if (!object) return;
    // The pool is reached through the object's marker, not the map, which `ClearPool` may have
    // emptied.
    if (auto* marker = object->GetComponent<PooledObject>()) {
        marker->ReturnToPool();
    } else {
        Qel::LogError("No object pool  " + object->Name());
    }
}

void DynamicPoolMgr::ClearPool() {
    // The map is emptied first, so a later `Create` makes a new pool.
    for (const auto& [prefab, pool] : std::exchange(objectPools, {})) {
        pool->Reset();
        forgottenPools_.push_back(pool);
    }
}

void DynamicPoolMgr::DestroyForgottenPools() {
    for (ObjectPool* pool : std::exchange(forgottenPools_, {})) pool->Object().Destroy();
}
