/*
 * Runs component hooks from lists of Refs, which are emptied when their object is destroyed.
 * Enlist puts a component on the lists for the hooks it wants, StartNewComponents gives it its
 * start hook before its first round, and RunRound calls one hook on the members and then sweeps
 * out those that have gone.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace {
Global<World> world;
}

World& World::Get() {
    return *world;
}

SceneObject* World::Find(std::string_view path) const {
    // A root and all below it come before the next root, so with roots A and B, "B" gives an
    // object B below A if there is one.
    for (const auto& root : roots_) {
        if (root->Name() == path) return root.get();
        if (SceneObject* found = root->Find(path)) return found;
    }
    return nullptr;
}

void World::Enlist(Component& component) {
    if (!component.isStarted_) unstarted_.emplace_back(&component);
    for (Round* round : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        // Skips a hook already listed, so a component disabled and enabled again before the sweep
        // is not called twice in a round.
        if (!(component.wantedHooks_ & ~component.listedHooks_ & round->hook)) continue;
        component.listedHooks_ |= round->hook;
        round->members.emplace_back(&component);
    }
}

void World::StartNewComponents() {
    // A start hook may enable further components, which are then started in this same walk.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // One that is not live drops off the list without being marked as started, so a later
        // Enlist can list it again.
        if (!component || !component->isLive_ || std::exchange(component->isStarted_, true)) continue;
        Guarded([component] { component->OnStart(); });
    }
    unstarted_.clear();
}

void World::RunRound(Round& round) {
    StartNewComponents();
    // Members enlisted by a hook during the walk wait for the next round.
    const size_t count = round.members.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = round.members[i];
        if (component && component->isLive_ && component->isStarted_)
            Guarded([&] { (component->*round.call)(); });
    }
    // Left until after the walk, which goes by index. Clearing the bit lets Enlist add the
    // component again, at the end.
    std::erase_if(round.members, [&](Component* component) {
        if (component && component->isLive_ && (component->wantedHooks_ & round.hook)) return false;
        if (component) component->listedHooks_ &= ~round.hook;
        return true;
    });
}

void World::FreeDestroyed() {
    destroyed_.clear();
}

void World::NotifyPause(bool paused) {
    for (Component* component : FindComponents<Component>()) {
        // An earlier hook may have destroyed this component, but its memory lasts until
        // FreeDestroyed, so it can still be asked.
        if (!component->IsDestroyed()) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : FindComponents<Component>()) {
        if (!component->IsDestroyed()) Guarded([&] { component->OnApplicationQuit(); });
    }
}

void World::DestroyRoots(bool keptToo) {
    // Destroy hooks may make or remove roots, so look again after each.
    const auto isDoomed = [keptToo](const auto& root) { return keptToo || !root->isKept_; };
    for (auto root = std::ranges::find_if(roots_, isDoomed); root != roots_.end();
         root = std::ranges::find_if(roots_, isDoomed)) {
        (*root)->Destroy();
    }
}

void World::DestroyScene() {
    DestroyRoots(false);
}

void World::DestroyEverything() {
    DestroyRoots(false);
    DestroyRoots(true);
    FreeDestroyed();
}
