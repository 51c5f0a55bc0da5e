#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Curve.h"

class TweenTask;

/// Names a running tween; Tweens.h makes them. It may be kept, copied or dropped, and does nothing once the
/// tween has ended.
///
///     Tweens::Move(Object(), target, 0.3f).WithEase(Ease::OutBack).OnComplete([this] { Land(); });
///     co_await Tweens::Scale(star, 1, 0.2f);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTask> task) : task_(std::move(task)) {}

    /// An Ease or a Curve. Without it a tween is OutQuad.
    Tween WithEase(Curve curve) const;
    Tween WithDelay(float seconds) const;
    /// Plays `times` times in all, each from the start.
    Tween Repeat(int times = kForever) const;
    /// Plays `times` times in all, every second one backwards. A sequence cannot run backwards.
    Tween Yoyo(int times = kForever) const;
    /// Runs on time that the time scale does not touch.
    Tween Unscaled() const;
    /// Also ends with `owner`. Use it when the callbacks touch something other than the target.
    Tween BoundTo(Lifetime owner) const;
    Tween OnUpdate(Action action) const;
    /// Not called when the tween is killed or its target goes.
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;
    /// Takes it to its end at once, with its callbacks.
    void Complete() const;
    /// Waits until it has ended, in whatever way.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenTask> Task() const { return task_.lock(); }

private:
    std::weak_ptr<TweenTask> task_;
};

/// Tweens, pauses and calls, one after another, with no time lost between them. A tween reads its starting
/// value when its turn comes, and one whose target has gone is skipped.
///
///     Sequence(this).Pause(0.75f).Then(Tweens::Fade(*sprite, 0, 0.25f)).Call([this] { Finish(); });
class Sequence : public Tween {
public:
    /// Starts an empty one, which ends with `owner`. Fill it at once.
    explicit Sequence(Lifetime owner);

    Sequence Then(const Tween& tween) const;
    /// Runs beside what was added last.
    Sequence Alongside(const Tween& tween) const;
    Sequence Pause(float seconds) const;
    Sequence Call(Action action) const;
};
