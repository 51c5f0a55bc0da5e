#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

/// Owns the root objects of the running scene, and those kept from earlier ones, and calls their hooks.
class World {
public:
    static World& Get();

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return roots_; }
    /// The first object whose name, or path below a root, is `path`.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            if (!includeInactive && !root->IsActive()) continue;
            const std::vector<T*> below = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        const std::vector<T*> found = FindComponents<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // The rounds of a frame. Components are called in the order in which they were enabled.
    void StartNewComponents();
    void FixedUpdate() { RunRound(fixedUpdates_); }
    void Update() { RunRound(updates_); }
    void LateUpdate() { RunRound(lateUpdates_); }
    void FreeDestroyed();

    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys the roots that are not kept across scenes.
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    struct Round {
        Component::UpdateHook hook;
        void (Component::*call)();
        std::vector<Ref<Component>> members{};
    };

    void Enlist(Component& component);
    void RunRound(Round& round);
    void DestroyRoots(bool keptToo);
    void FreeAtEndOfFrame(std::unique_ptr<Referent> destroyed) { destroyed_.push_back(std::move(destroyed)); }

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<Referent>> destroyed_;
    std::vector<Ref<Component>> unstarted_;
    Round fixedUpdates_{Component::kFixedUpdate, &Component::OnFixedUpdate};
    Round updates_{Component::kUpdate, &Component::OnUpdate};
    Round lateUpdates_{Component::kLateUpdate, &Component::OnLateUpdate};
};
