#pragma once

#include "engine/core/Signal.h"
#include "foundation/events/Tag.h"
#include "foundation/pools/GoPool.h"
#include "foundation/singletons/MonoSingleton.h"

/// One pending action. It is enabled while it waits, and disabled while it lies in the pool.
class DelayedCallStub final : public Component {
public:
    /// Goes back to the pool.
    void DestroyImmed();

private:
    friend class DelayedCall;

    RoutineHandle _forStop;
    Tag _tag;
    Lifetime owner_;
};

/// Runs actions later, in game time. An action is skipped when its owner has been destroyed or pooled by
/// then; with nullptr as its owner it runs whatever happens, across scenes too.
class DelayedCall final : public MonoSingleton<DelayedCall> {
public:
    void call(Lifetime owner, float sec, Action action, Tag tag = {});
    void onFixedUpdateCall(Lifetime owner, Action action, Tag tag = {});
    /// At the end of the `nCount`-th frame, counting this one.
    void onFrameCountCall(Lifetime owner, int nCount, Action action, Tag tag = {});

    // The same, for an action that takes a value.
    template <class T, std::invocable<T> Function>
    void call(Lifetime owner, float sec, Function action, T value, Tag tag = {}) {
        call(owner, sec, Action(std::bind_front(action, value)), std::move(tag));
    }
    template <class T, std::invocable<T> Function>
    void onFixedUpdateCall(Lifetime owner, Function action, T value, Tag tag = {}) {
        onFixedUpdateCall(owner, Action(std::bind_front(action, value)), std::move(tag));
    }
    template <class T, std::invocable<T> Function>
    void onFrameCountCall(Lifetime owner, int nCount, Function action, T value, Tag tag = {}) {
        onFrameCountCall(owner, nCount, Action(std::bind_front(action, value)), std::move(tag));
    }

    /// Cancels the oldest pending action with this tag, and tells whether there was one.
    bool removeDelayCallByTag(const Tag& tag);

private:
    friend class DelayedCallStub;

    void OnCreate() override;
    DelayedCallStub* GetByTag(const Tag& tag) const;
    void Schedule(Lifetime owner, Wait wait, int times, Action action, Tag tag);
    static Routine RunAfter(Ref<DelayedCallStub> stub, Wait wait, int times, Action action);

    GoPoolExt<DelayedCallStub> stubPool;
};
