#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Graphic;
class Image;
class OpacityGroup;
class SceneObject;

/// Makes tweens. Each starts by itself, from the value that its target has when the delay is over, and ends
/// when the target is destroyed or goes back to its pool. Deactivating the target does not stop it.
namespace Tweens {

/// Gives `apply` the eased progress, from 0 to 1.
Tween Progress(Lifetime target, float seconds, std::function<void(float)> apply);
Tween Value(Lifetime target, float from, float to, float seconds, std::function<void(float)> apply);

/// To a point of the world.
Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
/// By an offset in the world, on top of whatever else moves the object.
Tween MoveBy(SceneObject& object, Vec2 offset, float seconds);
/// Along a smooth line through points of the world, from the first to the last.
Tween FollowPath(SceneObject& object, const std::vector<Vec2>& points, float seconds);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
/// To a local angle, without wrapping: 720 is two turns.
Tween Rotate(SceneObject& object, float toDegrees, float seconds);

// These die away and leave the object as they found it, however many of them overlap.

/// Trembles by up to `strength` along each local axis.
Tween Shake(SceneObject& object, Vec2 strength, float seconds);
/// Swells by `amount` of scale and springs back.
Tween Punch(SceneObject& object, float amount, float seconds);

Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Fade(OpacityGroup& group, float toAlpha, float seconds);
/// The object and all below it, through an OpacityGroup that is added when it has none.
Tween Fade(SceneObject& object, float toAlpha, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);

// These take in the tweens of the object and of its components, but not of its children.

bool IsTweening(const SceneObject& object);
void Kill(const SceneObject& object);
void Complete(const SceneObject& object);

void KillAll();

/// A tween of any value that Lerp can blend, from what `get` gives when the tween begins.
template <class T, class Get, class Set>
Tween Property(Lifetime target, Get get, Set set, T to, float seconds) {
    return Progress(target, seconds, [get, set, to, from = std::optional<T>()](float progress) mutable {
        if (!from) from = get();
        set(progress == 1 ? to : Lerp(*from, to, progress));
    });
}

}  // namespace Tweens
