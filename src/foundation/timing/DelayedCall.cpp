/*
 * Runs actions after a wait in seconds, a fixed step or a number of frames. Each public call is
 * reduced to a Wait and a repeat count for Schedule, which fills a pooled stub and starts RunAfter
 * as a routine. The stub carries the tag, owner and routine handle through which a pending call
 * can be found and stopped.
 */
#include "foundation/timing/DelayedCall.h"

void DelayedCallStub::DestroyImmed() {
    _forStop = {};
    _tag = {};
    DelayedCall::Get()->stubPool.Despawn(this);
    SetEnabled(false);
}

void DelayedCall::OnCreate() {
    MonoSingleton::OnCreate();
    stubPool.SetCreater([this] {
        return &SceneObject::Create("DelayedCallStub", &Object()).AddComponent<DelayedCallStub>();
    });
}

void DelayedCall::call(Lifetime owner, float sec, Action action, Tag tag) {
    Schedule(owner, Seconds(sec), 1, std::move(action), std::move(tag));
}

void DelayedCall::onFixedUpdateCall(Lifetime owner, Action action, Tag tag) {
    Schedule(owner, NextFixedStep(), 1, std::move(action), std::move(tag));
}

void DelayedCall::onFrameCountCall(Lifetime owner, int nCount, Action action, Tag tag) {
    // A count of 3 waits for the end of this frame and of two more. Zero and negative counts
    // become 1.
    Schedule(owner, EndOfFrame(), std::max(nCount, 1), std::move(action), std::move(tag));
}

void DelayedCall::Schedule(Lifetime owner, Wait wait, int times, Action action, Tag tag) {
    DelayedCallStub* stub = stubPool.Spawn();
    stub->SetEnabled(true);
    stub->_tag = std::move(tag);
    stub->owner_ = owner;
    stub->_forStop = StartRoutine(RunAfter(stub, std::move(wait), times, std::move(action)));
}

Routine DelayedCall::RunAfter(Ref<DelayedCallStub> stub, Wait wait, int times, Action action) {
    // Each turn awaits a fresh copy, leaving the original for the next one.
    for (int i = 0; i < times; ++i) co_await Wait(wait);
    const bool isWanted = stub->owner_.IsAlive();
    // The owner is checked while the stub still belongs to this call. The stub is returned before
    // the action runs, since the action may schedule a call that takes the same stub.
    stub->DestroyImmed();
    if (isWanted && action) action();
}

DelayedCallStub* DelayedCall::GetByTag(const Tag& tag) const {
    for (DelayedCallStub* stub : stubPool.SpwanList()) {
        if (stub->_tag.Matches(tag) && stub->owner_.IsAlive()) return stub;
    }
    return nullptr;
}

bool DelayedCall::removeDelayCallByTag(const Tag& tag) {
    DelayedCallStub* stub = GetByTag(tag);
    if (!stub) return false;
    // The routine is stopped first because DestroyImmed clears the handle; an unstopped routine
    // would still run the action.
    stub->_forStop.Stop();
    stub->DestroyImmed();
    return true;
}
