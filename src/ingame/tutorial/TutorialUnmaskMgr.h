#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

namespace Corvalis {

class TutorialUnmask;

/// Opens and closes the one highlight overlay. Aiming is off while it is open.
class TutorialUnmaskMgr {
public:
    /// Opens it on an element of the interface, in place of any that is open. A scale of zero keeps the hole
    /// fitted to the target. During the delay the screen's input is locked.
    static void SetTarget(SceneObject& target, bool showFinger, Vec2 scale, float delay);
    /// The same, on a point of the world, which counts as about a bubble wide.
    static void SetTarget(Vec2 point, bool showFinger, Vec2 scale, float delay);
    /// Hiding destroys it, also during its delay.
    static void Show(bool isShown);
    /// Open, be it still in its delay.
    static bool IsActive() { return Overlay() != nullptr; }
    static TutorialUnmask* Overlay();

    // These apply to the open overlay, or else to the next.

    static void SetRect(bool isRectangle);
    static void SetFingerRot(float degrees);
    static void SetFitImage(bool followsTarget);
    /// A tap beside the hole closes it.
    static void AllowDismissal();

private:
    static void Open();
    static void Present(SceneObject& target, bool showFinger, Vec2 scale, float delay);
    static void Apply(std::function<void(TutorialUnmask&)> setting);

    static inline Ref<TutorialUnmask> mask;
};

}  // namespace Corvalis
