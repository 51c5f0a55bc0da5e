#pragma once

#include "engine/Application.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"
#include "foundation/log/Qel.h"

/// The base of process-wide managers: found or made on first use, and kept across scenes until the game
/// quits.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty while the game shuts down, unless the manager is still there. A destroy hook has to allow for
    /// that.
    static Ref<T> Get() { return instance(); }

    static Ref<T> instance() {
        if (obj || Application::IsQuitting()) return obj;
        obj = World::Get().FindComponent<T>();
        if (!obj) obj = &SceneObject::Create(TypeName<T>()).template AddComponent<T>();
        static_cast<MonoSingleton*>(obj.Get())->Initialize();
        return obj;
    }

    static bool isDestroyed() { return !obj; }

    static void DestroySingleton() {
        if (!obj) obj = World::Get().FindComponent<T>();
        if (obj) obj->Object().Destroy();
    }

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (obj) {
            Qel::LogError("obj != null " + Name());
            return;
        }
        obj = static_cast<T*>(this);
        Object().SetName(TypeName<T>());
        Object().SetParent(nullptr);
        Object().KeepAcrossScenes();
        Qel::Log("Singleton : " + Name());
    }

    /// Runs once `instance` has found or made the manager.
    virtual void Initialize() {}

private:
    static inline Ref<T> obj;
};
