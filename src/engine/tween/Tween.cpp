/*
 * Passes each call on a handle to the task behind it, if that still exists. The handle holds the
 * task weakly and locks it for each call, and setters return a copy of the handle, so a chain goes
 * on harmlessly after the task is gone. A Sequence is a handle to a task that adopts other tasks
 * as its parts.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenTask.h"
#include "engine/tween/Tweens.h"

Tween Tween::WithEase(Curve curve) const {
    if (const auto task = Task()) task->curve = std::move(curve);
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto task = Task()) task->delay = seconds;
    return *this;
}

Tween Tween::Repeat(int times) const {
    if (const auto task = Task()) task->plays = times;
    return *this;
}

// Yoyo(2) goes there and back once; an odd count ends at the far end.
Tween Tween::Yoyo(int times) const {
    if (const auto task = Task()) task->isYoyo = true;
    return Repeat(times);
}

Tween Tween::Unscaled() const {
    if (const auto task = Task()) task->isUnscaled = true;
    return *this;
}

Tween Tween::BoundTo(Lifetime owner) const {
    if (const auto task = Task()) task->owner = owner;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (const auto task = Task()) task->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto task = Task()) task->onComplete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    const auto task = Task();
    return task && task->IsRunning();
}

void Tween::Kill() const {
    if (const auto task = Task()) task->Kill();
}

void Tween::Complete() const {
    if (const auto task = Task()) task->Complete();
}

// The wait holds its own copy of the handle, so the original may be dropped. A killed tween or a
// lost target ends the wait too.
Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
}

// The owner becomes the task's target, so the whole sequence stops when it goes.
Sequence::Sequence(Lifetime owner) : Tween(TweenTask::Start(owner)) {}

// Opens a new stage, which begins when every part of the one before is over. A tween whose task is
// already gone is left out.
Sequence Sequence::Then(const Tween& tween) const {
    if (const auto task = Task(); task && tween.Task()) task->Adopt(tween.Task(), true);
    return *this;
}

Sequence Sequence::Alongside(const Tween& tween) const {
    if (const auto task = Task(); task && tween.Task()) task->Adopt(tween.Task(), false);
    return *this;
}

Sequence Sequence::Pause(float seconds) const {
    return Then(Tweens::Progress(nullptr, seconds, [](float) {}));
}

// A tween of no length ends as soon as its turn comes and hands all its time on, so the call costs
// the sequence nothing.
Sequence Sequence::Call(Action action) const {
    return Then(Tweens::Progress(nullptr, 0, [](float) {}).OnComplete(std::move(action)));
}
