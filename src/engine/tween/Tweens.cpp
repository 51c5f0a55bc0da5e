/*
 * Builds tweens from a getter and a setter and gives them to TweenTask to run. Tweens towards a
 * goal go through Property, which reads the start value on its first step and then sets absolute
 * values, so two of them on one value overwrite each other. MoveBy, Shake and Punch go through
 * Displace instead, which adds its own share to whatever the value is at that moment. Both routes
 * end in Progress, where the task is started. IsTweening, Kill and Complete find tasks again by
 * their target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenTask.h"

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Swings a second along each axis; they differ so that a shake does not keep to one line.
constexpr Vec2 kShakeRate{11, 14};
constexpr float kPunchSwings = 1.5f;

template <class T>
Tween Pose(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
           float seconds) {
    // The object is captured by reference, so it must also be the target: the tween ends with its
    // target, and the lambdas are not called after that.
    return Tweens::Property(
        &object, [&object, get] { return (object.*get)(); },
        [&object, set](T value) { (object.*set)(value); }, to, seconds);
}

/// Adds `offsetAt(progress)` to a value that others may be changing too.
template <class Offset>
Tween Displace(SceneObject& object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2),
               float seconds, Offset offsetAt) {
    return Tweens::Progress(&object, seconds,
                            [&object, get, set, offsetAt, added = Vec2{0}](float t) mutable {
                                // Takes out what the last step added, which leaves the changes of
                                // others. If the last step added 3 and x is now 15, the
                                // undisturbed x is 12, and a new offset of 5 gives 17.
                                const Vec2 undisturbed = (object.*get)() - added;
                                added = offsetAt(t);
                                (object.*set)(undisturbed + added);
                            });
}

// Gives the tasks aimed at the object or at one of its components. The list holds its own
// references, so a task that ends while a caller walks the list does not upset the loop.
std::vector<std::shared_ptr<TweenTask>> TasksOf(const SceneObject& object) {
    std::vector<std::shared_ptr<TweenTask>> tasks = TweenTask::All();
    std::erase_if(tasks, [&](const auto& task) {
        const auto isTarget = [&](const auto& component) { return task->target.IsBoundTo(component.get()); };
        return !task->target.IsBoundTo(&object) && std::ranges::none_of(object.Components(), isTarget);
    });
    return tasks;
}

}  // namespace

Tween Tweens::Progress(Lifetime target, float seconds, std::function<void(float)> apply) {
    const auto task = TweenTask::Start(target);
    task->duration = seconds;
    task->apply = std::move(apply);
    return Tween(task);
}

Tween Tweens::Value(Lifetime target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The constant getter replaces the late reading of a start value, while Property still lands
    // exactly on `to`.
    return Property(
        target, [from] { return from; }, std::move(apply), to, seconds);
}

Tween Tweens::Move(SceneObject& object, Vec2 to, float seconds) {
    return Pose(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tweens::MoveLocal(SceneObject& object, Vec2 to, float seconds) {
    return Pose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveLocalY(SceneObject& object, float to, float seconds) {
    return Property(
        &object, [&object] { return object.LocalPosition().y; },
        [&object](float y) {
            // Reads x afresh in each step, so that something else can move the object sideways
            // meanwhile.
            object.SetLocalPosition({object.LocalPosition().x, y});
        },
        to, seconds);
}

Tween Tweens::MoveBy(SceneObject& object, Vec2 offset, float seconds) {
    return Displace(object, &SceneObject::Position, &SceneObject::SetPosition, seconds,
                    [offset](float t) { return offset * t; });
}

Tween Tweens::FollowPath(SceneObject& object, const std::vector<Vec2>& points, float seconds) {
    // The path is built once, when the tween is made; later changes to `points` have no effect on
    // it.
    return Progress(&object, seconds, [&object, path = Path(points)](float t) {
        if (!path.IsEmpty()) object.SetPosition(path.At(t));
    });
}

Tween Tweens::Scale(SceneObject& object, Vec2 to, float seconds) {
    return Pose<Vec2>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec2{to}, seconds);
}

Tween Tweens::Rotate(SceneObject& object, float toDegrees, float seconds) {
    return Pose(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, toDegrees, seconds);
}

Tween Tweens::Shake(SceneObject& object, Vec2 strength, float seconds) {
    const Vec2 phase{Random::Looks().Value(), Random::Looks().Value()};
    const auto tremble = [=](float t) {
        // The phase and the rates count in turns, so half a second makes 5.5 swings in x and 7 in
        // y. The factor 1 - t is zero at the end, which takes out the last of the offset.
        return strength * (1 - t) * glm::sin((phase + kShakeRate * seconds * t) * kFullTurn);
    };
    // An eased t would make the swings speed up or slow down; the dying away is already in the
    // formula.
    return Displace(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds, tremble)
        .WithEase(Ease::Linear);
}

Tween Tweens::Punch(SceneObject& object, float amount, float seconds) {
    const auto swell = [amount](float t) {
        // One and a half swings go up, down and up again, each weaker. An amount of 0.3 gives
        // +0.25 at t = 1/6, -0.15 at 1/2 and +0.05 at 5/6, and the sine is zero at the start, so
        // nothing jumps.
        return Vec2{amount * (1 - t) * std::sin(t * kPunchSwings * kFullTurn)};
    };
    return Displace(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, seconds, swell)
        .WithEase(Ease::Linear);
}

bool Tweens::IsTweening(const SceneObject& object) {
    return std::ranges::any_of(TasksOf(object), &TweenTask::IsRunning);
}

void Tweens::Kill(const SceneObject& object) {
    for (const auto& task : TasksOf(object)) task->Kill();
}

void Tweens::Complete(const SceneObject& object) {
    for (const auto& task : TasksOf(object)) task->Complete();
}

void Tweens::KillAll() {
    for (const auto& task : TweenTask::All()) task->Kill();
}
