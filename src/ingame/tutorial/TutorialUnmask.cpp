/*
 * Keeps a glow and a pointing finger in step with a hole cut over a target. SetTarget places them
 * at once, and FollowHole repeats the placing in every late update, so a target that moves stays
 * covered. Shape, fit and finger angle can be changed separately. The overlay can also hold one
 * screen's input lock, which it gives back on destruction at the latest.
 */
#include "ingame/tutorial/TutorialUnmask.h"

#include "engine/graphics/CutOut.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/ui/AnimatedButton.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"

namespace Corvalis {

REGISTER_COMPONENT(TutorialUnmask);

namespace {
constexpr Vec2 kCircleGlowScale{1.2f, 1.2f};
constexpr Vec2 kRectGlowScale{1.2f, 1.6f};
/// Over a hole this near the bottom of the screen, the finger comes from above.
constexpr float kFingerRoom = 260;
}  // namespace

void TutorialUnmask::Describe(Description& d) {
    d.Field("unmask", unmask);
    d.Field("circleImage", circleImage);
    d.Field("rectImage", rectImage);
    d.Field("finger", finger);
    d.Field("DummyTransformForPos", DummyTransformForPos);
    d.Field("dismissButton", dismissButton_);
    d.Handler("OnOverlayPressed", this, &TutorialUnmask::OnOverlayPressed);
}

// Describe does not fill maskGlowImage, so SetRect has to choose a glow here before FollowHole
// first uses it.
void TutorialUnmask::OnCreate() {
    SetRect(false);
    finger->SetActive(false);
}

void TutorialUnmask::SetTarget(SceneObject& target, Vec2 scale) {
    unmask->FitTo(target);
    if (scale != Vec2{0}) {
        SetFitImage(false);
        unmask->Object().SetLocalScale(scale);
    }
    FollowHole();
}

void TutorialUnmask::SetFitImage(bool followsTarget) {
    unmask->followsTarget = followsTarget;
}

void TutorialUnmask::SetRect(bool isRectangle) {
    unmask->shape = isRectangle ? HoleShape::Rectangle : HoleShape::Circle;
    maskGlowImage = isRectangle ? rectImage : circleImage;
    maskGlowImage->SetLocalScale(isRectangle ? kRectGlowScale : kCircleGlowScale);
    rectImage->SetActive(isRectangle);
    circleImage->SetActive(!isRectangle);
}

void TutorialUnmask::ShowFinger() {
    finger->SetActive(true);
}

void TutorialUnmask::SetFingerRot(float degrees) {
    finger->SetLocalRotation(degrees);
}

Vec2 TutorialUnmask::HolePosition() const {
    return unmask->Object().Position();
}

void TutorialUnmask::FollowHole() {
    if (!unmask->target) return;
    // A hole of fixed size still has to stay over its target when the window changes.
    SceneObject& hole = unmask->Object();
    hole.SetPosition(unmask->target->WorldRect().Center());
    maskGlowImage->SetPosition(hole.Position());
    maskGlowImage->SetSize(hole.Size() * hole.LocalScale());
    finger->SetPosition(hole.Position());
    // Measured from the overlay's bottom edge in its own units: a hole 200 up is below 260 and
    // flips the finger vertically, one 300 up leaves it upright.
    const bool isLow = Object().ToLocal(hole.Position()).y - Object().LocalRect().y < kFingerRoom;
    finger->SetLocalScale({1, isLow ? -1 : 1});
}

void TutorialUnmask::HoldLock(BaseScreen& screen) {
    lockedScreen_ = &screen;
    screen.LockInput();
}

void TutorialUnmask::ReleaseLock() {
    // The exchange empties lockedScreen_, so the later call from OnDestroy does not unlock a
    // second time.
    if (BaseScreen* screen = std::exchange(lockedScreen_, nullptr)) screen->UnlockInput();
}

void TutorialUnmask::AllowDismissal() {
    dismissButton_->SetEnabled(true);
}

void TutorialUnmask::OnOverlayPressed() {
    TutorialUnmaskMgr::Show(false);
}

}  // namespace Corvalis
