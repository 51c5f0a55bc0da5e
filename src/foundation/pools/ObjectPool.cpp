/*
 * Keeps idle scene objects in a queue and lends them out. Each instance carries a PooledObject
 * that records its pool and whether it is idle, and a return is checked against that mark. Idle
 * objects leave from the front of the queue and come back at the rear; when none is left, a new
 * one is built. An object is switched off before it joins the queue and switched on as it is lent.
 */
#include "foundation/pools/ObjectPool.h"

#include "engine/data/Description.h"
#include "foundation/log/Qel.h"

REGISTER_COMPONENT(ObjectPool);

void PooledObject::ReturnToPool() {
    if (Pool) {
        Pool->ReturnObject(&Object(), true);
    } else {
        Object().Destroy();
    }
}

void ObjectPool::Describe(Description& d) {
    d.Field("Prefab", Prefab);
    d.Field("InitialSize", InitialSize);
}

SceneObject* ObjectPool::CreateInstance() {
    if (!Prefab) {
        Qel::LogError("Prefab == null " + Name());
        return nullptr;
    }
    std::unique_ptr<SceneObject> instance = Prefab.Build();
    instance->SetActive(false);
    instance->AddComponent<PooledObject>().Pool = this;
    return &SceneObject::AddToScene(std::move(instance), &Object());
}

void ObjectPool::Initialize() {
    for (int i = 0; i < InitialSize; ++i) {
        SceneObject* instance = CreateInstance();
        // Without a template each further try would fail too, so the first failure ends the loop.
        if (!instance) return;
        instances.emplace_back(instance);
    }
}

SceneObject* ObjectPool::TakeIdle() {
    while (!instances.empty()) {
        SceneObject* idle = instances.front();
        instances.pop_front();
        if (!idle) continue;
        // Its last user may have gone on to start a timer after handing it back.
        idle->EndUse();
        return idle;
    }
    return nullptr;
}

SceneObject* ObjectPool::GetObject() {
    SceneObject* object = TakeIdle();
    if (!object) object = CreateInstance();
    if (!object) return nullptr;
    object->GetComponent<PooledObject>()->isInPool = false;
    object->SetActive(true);
    return object;
}

void ObjectPool::ReturnObject(SceneObject* object, bool returnParent) {
    PooledObject* marker = object && !object->IsDestroyed() ? object->GetComponent<PooledObject>() : nullptr;
    if (!marker) {
        Qel::LogError("Not an object of a pool, returned to " + Name());
        return;
    }
    if (marker->Pool != this) {
        Qel::LogError("pooledObject.Pool != this");
        // The object's own pool passes the check above, so this hand-over goes no further than one
        // step.
        if (marker->Pool) marker->Pool->ReturnObject(object, returnParent);
        return;
    }

    object->SetActive(false);
    // A first return finds false and goes on to queue the object; a second finds true and stops,
    // so one object cannot be queued twice and lent to two users.
    if (std::exchange(marker->isInPool, true)) return;
    object->EndUse();
    if (returnParent && object->Parent() != &Object()) object->SetParent(&Object());
    instances.emplace_back(object);
}

void ObjectPool::Reset() {
    for (PooledObject* marker : Object().GetComponentsInChildren<PooledObject>()) {
        marker->Object().SetLocalScale(1);
        marker->ReturnToPool();
    }
}

void ObjectPool::Init() {
    Reset();
    for (SceneObject* idle : std::exchange(instances, {})) {
        if (idle) idle->Destroy();
    }
}
