#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Description;
struct Gathering;

/// A piece of behaviour or look on a scene object. To be named in templates, a class overrides Describe and
/// has a REGISTER_COMPONENT line in its source file (see engine/data/Description.h).
///
/// Hooks, in order: OnCreate (once its fields are loaded, even on an inactive object; a whole template is
/// created before any of it is enabled), OnEnable, OnStart (once, before its first update), the updates,
/// OnDisable, OnDestroy.
class Component : public Referent {
public:
    SceneObject& Object() const { return *object_; }
    const std::string& Name() const { return object_->Name(); }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return isLive_; }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is
    /// deactivated; on an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Destroys this component alone; its object stays.
    void DestroyComponent();

    /// Lists the fields and handlers that templates, cloning and the inspector may use.
    virtual void Describe(Description&) {}

    /// Overridden by the few that draw, or that change how their descendants are drawn.
    virtual void OnGather(Gathering&) {}

    /// Makes a fresh component of the same class.
    ComponentFactory Factory() const { return factory_; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The game goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum UpdateHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A class that does not override one of these is dropped from that round after its first call.
    virtual void OnFixedUpdate() { wantedHooks_ &= ~kFixedUpdate; }
    virtual void OnUpdate() { wantedHooks_ &= ~kUpdate; }
    virtual void OnLateUpdate() { wantedHooks_ &= ~kLateUpdate; }

    void Create();
    /// Calls OnEnable or OnDisable when the component's state calls for it.
    void SyncLiveness();
    void NotifyDestroyed();

    SceneObject* object_ = nullptr;
    ComponentFactory factory_ = nullptr;
    std::vector<RoutineHandle> routines_;
    uint8_t wantedHooks_ = kFixedUpdate | kUpdate | kLateUpdate;
    uint8_t listedHooks_ = 0;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isLive_ = false;
    bool isStarted_ = false;
    bool isBeingDestroyed_ = false;
};
