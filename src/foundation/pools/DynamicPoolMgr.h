#pragma once

#include <map>

#include "foundation/pools/ObjectPool.h"
#include "foundation/singletons/MonoSingleton.h"

/// Makes a pool for any template on demand, and starts afresh at every scene change.
class DynamicPoolMgr final : public MonoSingleton<DynamicPoolMgr> {
public:
    static constexpr int DefaultInitialSize = 3;

    /// Makes the template's pool, unless it has one.
    void Initialize(const Template& prefab, int initialSize);
    /// With `autoDestroySec` above 0, the object returns by itself after that long.
    SceneObject* Create(const Template& prefab, float autoDestroySec = 0);
    void Return(SceneObject* object);
    void ClearPool();

private:
    using MonoSingleton::Initialize;
    void OnCreate() override;
    void DestroyForgottenPools();

    std::map<Template, Ref<ObjectPool>> objectPools;
    /// They wait for the objects that are still out, which go at the latest with their scene.
    std::vector<Ref<ObjectPool>> forgottenPools_;
};
