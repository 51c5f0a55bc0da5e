#pragma once

#include "engine/scene/Component.h"

class AnimatedButton;
class BaseScreen;
class CutOutHole;

namespace Corvalis {

/// The highlight overlay: a dim sheet with a glowing hole, and a pointing finger. TutorialUnmaskMgr runs it.
class TutorialUnmask final : public Component {
public:
    /// The target that stands for a point.
    Ref<SceneObject> DummyTransformForPos;

    /// Fits the hole to the target. A scale other than zero enlarges it, and fixes it there.
    void SetTarget(SceneObject& target, Vec2 scale);
    void SetFitImage(bool followsTarget);
    void SetRect(bool isRectangle);
    void ShowFinger();
    void SetFingerRot(float degrees);
    /// The middle of the hole, in the world.
    Vec2 HolePosition() const;

    /// Keeps the screen's input locked until ReleaseLock, or until the overlay is destroyed.
    void HoldLock(BaseScreen& screen);
    void ReleaseLock();

    void AllowDismissal();
    void OnOverlayPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseLock(); }
    void OnLateUpdate() override { FollowHole(); }
    void FollowHole();

    Ref<CutOutHole> unmask;
    Ref<SceneObject> circleImage, rectImage, maskGlowImage;
    Ref<SceneObject> finger;
    Ref<AnimatedButton> dismissButton_;
    Ref<BaseScreen> lockedScreen_;
};

}  // namespace Corvalis
