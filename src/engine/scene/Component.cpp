/*
 * Carries a component through creation, enabling, routines and destruction. SyncLiveness compares
 * what the flags call for with isLive_ and calls OnEnable or OnDisable only on a change, so it may
 * be called at any time. The hooks run inside Guarded.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    SyncLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isBeingDestroyed_ || !object_->IsActiveInScene()) {
        Log::Debug("A routine was not started, because its object is inactive: " + Name());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The handle is stored before the first step, so that StopAllRoutines reaches the routine even
    // when called from within that step.
    return Routines::Start(std::move(routine), [this](RoutineHandle handle) { routines_.push_back(handle); });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::DestroyComponent() {
    if (isBeingDestroyed_) return;
    isBeingDestroyed_ = true;
    // With the flag set this can only switch off, so OnDisable comes before OnDestroy.
    SyncLiveness();
    NotifyDestroyed();
    Expire();
    object_->Discard(*this);
}

void Component::Create() {
    if (isCreated_ || isBeingDestroyed_) return;
    isCreated_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncLiveness() {
    const bool canRun = !isBeingDestroyed_ && object_->IsActiveInScene();
    // Being disabled does not stop routines; only an inactive object or destruction does.
    if (!canRun) StopAllRoutines();

    const bool live = canRun && isCreated_ && isEnabled_;
    if (live == isLive_) return;
    // Set before the hook, so that a hook that calls SetEnabled compares with the new state.
    isLive_ = live;
    if (live) World::Get().Enlist(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    // OnDestroy runs at most once, and only if Create has run.
    if (std::exchange(isCreated_, false)) Guarded([this] { OnDestroy(); });
}
