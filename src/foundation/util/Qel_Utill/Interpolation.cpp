/*
 * Changes numbers, positions and rotations step by step, once a frame, in coroutines. The public
 * functions describe their change as a function of progress from 0 to 1 and pass it to
 * Interpolate, which keeps the time, applies the easing and calls the end callback.
 * ValueContinuesChange uses Count instead, which stops as soon as the whole number reaches its
 * target.
 */
#include "foundation/util/Qel_Utill.h"

namespace {

float Progress(float elapsed, float duration) {
    // A duration of zero or less counts as finished, so the first step goes straight to the end
    // value.
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

/// Ends, without `onComplete`, when `lifetime` does.
Routine Interpolate(Lifetime lifetime, float duration, std::function<void(float)> apply, Action onComplete,
                    Qel_Utill::Easing curve = {}, bool unscaledTime = false) {
    float elapsed = 0;
    float progress = 0;
    // The lifetime is tested after each wait and before `apply`, which may touch the object it
    // stands for.
    while (progress < 1 && lifetime.IsAlive()) {
        // Time is added before the first step, so that step already lies one frame past the start.
        // At 0.25 s a frame, a duration of 1 s gives 0.25, 0.5, 0.75 and 1.
        elapsed += unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
        progress = Progress(elapsed, duration);
        // Clamping keeps a curve from overshooting the ends. The loop runs on the uneased
        // progress, so the curve's value at 1 decides where the movement comes to rest.
        apply(Clamp01(curve ? curve(progress) : progress));
        co_await NextFrame();
    }
    // A frame has passed since the last step, so the object may be gone and is tested again.
    if (onComplete && lifetime.IsAlive()) onComplete();
}

template <class T>
std::function<void(float)> Between(T from, T to, std::function<void(T)> onUpdate) {
    // Captures copies, because the routine goes on using them after the caller has returned.
    return [=](float progress) { onUpdate(Lerp(from, to, progress)); };
}

/// Turns the shorter way round.
float LerpAngle(float from, float to, float progress) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the angle runs up to
    // 370, which points the same way as 10.
    return from + std::remainder(to - from, 360.0f) * progress;
}

Routine Count(int from, int to, std::function<void(int)> onChange, float duration, Action onEnd) {
    for (float elapsed = Clock::Delta();; elapsed += Clock::Delta()) {
        // The cast cuts off the fraction, so counting down can end early: from 5 to 3, a value of
        // 3.8 is already 3. Double holds every int exactly; float does not beyond 16,777,216, and
        // the comparison with `to` could then miss.
        const auto value = static_cast<int>(Lerp<double>(from, to, Progress(elapsed, duration)));
        onChange(value);
        if (value == to) break;
        co_await NextFrame();
    }
    // Runs in the same step as the last `onChange`, with no frame in between.
    if (onEnd) onEnd();
}

}  // namespace

RoutineHandle Qel_Utill::LerpFloat(float fromPos, float toPos, float fSec,
                                   std::function<void(float)> onUpdate, Action onComplete, Easing aniCurve,
                                   bool unscaledTime) {
    return LerpFloat(*Get(), fromPos, toPos, fSec, std::move(onUpdate), std::move(onComplete),
                     std::move(aniCurve), unscaledTime);
}

RoutineHandle Qel_Utill::LerpFloat(Component& owner, float fromPos, float toPos, float fSec,
                                   std::function<void(float)> onUpdate, Action onComplete, Easing aniCurve,
                                   bool unscaledTime) {
    // The owner both runs the routine and serves as its lifetime.
    return owner.StartRoutine(Interpolate(&owner, fSec, Between(fromPos, toPos, std::move(onUpdate)),
                                          std::move(onComplete), std::move(aniCurve), unscaledTime));
}

RoutineHandle Qel_Utill::LerpVector3(Vec3 fromPos, Vec3 toPos, float fSec, std::function<void(Vec3)> onUpdate,
                                     Action onComplete, Easing aniCurve) {
    return Get()->StartRoutine(Interpolate(nullptr, fSec, Between(fromPos, toPos, std::move(onUpdate)),
                                           std::move(onComplete), std::move(aniCurve)));
}

RoutineHandle Qel_Utill::TransformLerf(SceneObject& from, const SceneObject& to, float fSec, bool isLocal,
                                       Action onComplete) {
    // The target's pose is read once, here; if `to` moves later, the movement does not follow it.
    return TransformLerf(from, isLocal ? to.LocalPosition() : to.Position(),
                         isLocal ? to.LocalRotation() : to.Rotation(), fSec, isLocal, std::move(onComplete));
}

RoutineHandle Qel_Utill::TransformLerf(SceneObject& from, Vec2 toPos, float toRot, float fSec, bool isLocal,
                                       Action onComplete) {
    const Vec2 fromPos = isLocal ? from.LocalPosition() : from.Position();
    const float fromRot = isLocal ? from.LocalRotation() : from.Rotation();
    // `from` is held by reference. This relies on Interpolate testing the object's lifetime before
    // each call.
    const auto apply = [=, &from](float progress) {
        const Vec2 position = Lerp(fromPos, toPos, progress);
        const float rotation = LerpAngle(fromRot, toRot, progress);
        isLocal ? from.SetLocalPosition(position) : from.SetPosition(position);
        isLocal ? from.SetLocalRotation(rotation) : from.SetRotation(rotation);
    };
    return Get()->StartRoutine(Interpolate(&from, fSec, apply, std::move(onComplete)));
}

Routine Qel_Utill::RotLerf(Ref<SceneObject> target, float from, float to, float fSec, Action onEnd) {
    const auto apply = [=](float progress) { target->SetRotation(LerpAngle(from, to, progress)); };
    // Returns the routine instead of passing it to StartRoutine as the functions above do, so
    // running it is up to the caller.
    return Interpolate(target, fSec, apply, std::move(onEnd));
}

void Qel_Utill::ValueContinuesChange(int from, int to, std::function<void(int)> onChange, float sec,
                                     Action onEnd) {
    if (sec == 0) {
        // Converting before subtracting avoids an int overflow between values far apart.
        const float change = std::abs(static_cast<float>(to) - static_cast<float>(from));
        // The time follows the change relative to a positive target, up to one second: 90 to 100
        // takes 0.1 s, 0 to 100 a full second. A target of 0 cannot be divided by and gets one
        // second.
        sec = to == 0 ? 1 : std::min(change / static_cast<float>(to), 1.0f);
    }
    Get()->StartRoutine(Count(from, to, std::move(onChange), std::abs(sec), std::move(onEnd)));
}
