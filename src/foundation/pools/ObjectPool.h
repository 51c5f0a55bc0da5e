#pragma once

#include <deque>

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

class ObjectPool;

/// Marks an object that a pool made.
class PooledObject final : public Component {
public:
    bool isInPool = true;
    Ref<ObjectPool> Pool;

    /// Hands the object back to its pool, under which it is placed. It is destroyed when that pool is gone.
    void ReturnToPool();
};

/// Hands out copies of one template and takes them back, growing as needed. Timers and tweens bound to an
/// object end when it comes back.
class ObjectPool : public Component {
public:
    Template Prefab;
    int InitialSize = 0;

    /// Makes `InitialSize` idle objects.
    void Initialize();
    /// The object that has been idle longest, or a new one, active. Null when there is no template.
    virtual SceneObject* GetObject();
    /// Returning an object twice, or to the wrong pool, does no harm.
    virtual void ReturnObject(SceneObject* object, bool returnParent = true);
    /// Takes back, at scale 1, every active object that is still placed under the pool.
    void Reset();
    /// `Reset`, and then destroys the idle objects.
    void Init();
    const std::deque<Ref<SceneObject>>& GetQueue() const { return instances; }

    void Describe(Description& d) override;

private:
    SceneObject* CreateInstance();
    SceneObject* TakeIdle();

    std::deque<Ref<SceneObject>> instances;
};
