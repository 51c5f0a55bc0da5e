/*
 * Runs an aiming demonstration in which the shooter is fed the position of a moving finger each
 * frame. Introduce holds the input for a moment, opens the words and then lets taps count. A tap
 * on the background ends the aiming and closes the popup.
 */
#include "ingame/tutorial/AimingDemos.h"

#include "foundation/screens/BaseScreen.h"
#include "ingame/tutorial/TutorialHint.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/aim/Shooter.h"

namespace Corvalis {

REGISTER_COMPONENT(TutorialSwipePopup);
REGISTER_COMPONENT(TutorialReflectPopup);
REGISTER_COMPONENT(AimingDemoBackground);

namespace {
constexpr float kSecondsBeforeWords = 0.4f;
}

void AimingDemoPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("fingerTip", fingerTip);
    d.Field("prompt", prompt_);
    d.Handler("OnBackgroundPressed", this, &AimingDemoPopup::OnBackgroundPressed);
}

void AimingDemoPopup::OnCreate() {
    UseBackKey = false;
    // Or the key would reach the screen, and pause the game over the demonstration.
    SubscribeBackKeyHandler({this, [] {}});
    Popup::OnCreate();
}

void AimingDemoPopup::OnStart() {
    Popup::OnStart();
    if (ParentScreen) StartRoutine(Introduce());
}

Routine AimingDemoPopup::Introduce() {
    ParentScreen->LockInput();
    co_await Seconds(kSecondsBeforeWords);
    ParentScreen->UnlockInput();
    ShowTutorialHint(this, term_, HintPlace::Top);
    co_await NextFrame();
    // The flag falls one frame after the hint is requested, so until then a tap is ignored and the
    // prompt stays hidden.
    isIntroducing_ = false;
}

void AimingDemoPopup::OnUpdate() {
    if (IsClosing() || !Shooter::Inst) return;
    // The hint box must be gone first: nothing may be opening, and this popup must be on top.
    prompt_->SetActive(!isIntroducing_ && ParentScreen->OpeningPopup == 0 && ParentScreen->GetTop() == this);
    const bool isAiming = !TutorialUnmaskMgr::IsActive();
    fingerTip->SetActive(isAiming);
    if (isAiming) Shooter::Inst->HandleTouchDownTutorialFunc(true, fingerTip->Position());
}

void AimingDemoPopup::OnBackgroundPressed() {
    if (isIntroducing_ || IsClosing()) return;
    // OnUpdate has been passing true; this single false ends the demonstration's touch before the
    // popup closes.
    if (Shooter::Inst) Shooter::Inst->HandleTouchDownTutorialFunc(false, fingerTip->Position());
    Close();
}

void AimingDemoBackground::OnPointerDown(const PointerEvent&) {
    if (auto* demo = Object().GetComponentInParent<AimingDemoPopup>()) demo->OnBackgroundPressed();
}

}  // namespace Corvalis
