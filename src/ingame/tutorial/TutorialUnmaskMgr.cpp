/*
 * Replaces, fills and closes a single shared overlay, and switches the shooter's input off and on
 * with it. Both SetTarget forms go through Open and then Present, which fits the overlay at once
 * or after a delay. Settings go through Apply: they reach an open overlay directly, or else wait
 * for the event that the next fitting sends.
 */
#include "ingame/tutorial/TutorialUnmaskMgr.h"

#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/DelayedCall.h"
#include "ingame/tutorial/TutorialUnmask.h"
#include "play/aim/Shooter.h"

namespace Corvalis {

namespace {

void SwitchAiming(bool isOn) {
    if (Shooter::Inst) Shooter::Inst->SetInputEnabled(isOn);
}

}  // namespace

TutorialUnmask* TutorialUnmaskMgr::Overlay() {
    return mask;
}

void TutorialUnmaskMgr::SetTarget(SceneObject& target, bool showFinger, Vec2 scale, float delay) {
    Open();
    Present(target, showFinger, scale, delay);
}

void TutorialUnmaskMgr::SetTarget(Vec2 point, bool showFinger, Vec2 scale, float delay) {
    Open();
    mask->DummyTransformForPos->SetPosition(point);
    Present(*mask->DummyTransformForPos, showFinger, scale, delay);
}

void TutorialUnmaskMgr::Open() {
    Show(false);
    // Has to follow Show(false), which turns aiming back on when it closes an earlier overlay.
    SwitchAiming(false);
    mask = BaseScreen::currBaseScreen->Open<TutorialUnmask>("Popups/TutorialUnmask");
}

void TutorialUnmaskMgr::Present(SceneObject& target, bool showFinger, Vec2 scale, float delay) {
    // The target is held by Ref because it may disappear during the delay; the overlay then closes
    // and aiming returns.
    const auto fit = [target = Ref(&target), showFinger, scale] {
        if (!target) return Show(false);
        mask->ReleaseLock();
        mask->SetTarget(*target, scale);
        // Sent after SetTarget, so that a waiting SetFitImage overrides the choice made there for
        // a scale, and before the overlay is shown.
        QelEventManager::dispatchEvent(EventId::kTutoriaalMaskSet);
        if (showFinger) mask->ShowFinger();
        Show(true);
    };
    if (delay <= 0) return fit();
    mask->Object().SetActive(false);
    mask->HoldLock(*BaseScreen::currBaseScreen);
    DelayedCall::Get()->call(mask, delay, fit);
}

void TutorialUnmaskMgr::Show(bool isShown) {
    // With no overlay open, aiming is left as it is.
    if (!mask) return;
    if (isShown) return mask->Object().SetActive(true);
    mask->Object().Destroy();
    SwitchAiming(true);
}

void TutorialUnmaskMgr::Apply(std::function<void(TutorialUnmask&)> setting) {
    if (mask) return setting(*mask);
    QelEventManager::addOneShotListener(EventId::kTutoriaalMaskSet, nullptr, [setting] { setting(*mask); });
}

void TutorialUnmaskMgr::SetRect(bool isRectangle) {
    Apply([isRectangle](TutorialUnmask& overlay) { overlay.SetRect(isRectangle); });
}

void TutorialUnmaskMgr::SetFingerRot(float degrees) {
    Apply([degrees](TutorialUnmask& overlay) { overlay.SetFingerRot(degrees); });
}

void TutorialUnmaskMgr::SetFitImage(bool followsTarget) {
    Apply([followsTarget](TutorialUnmask& overlay) { overlay.SetFitImage(followsTarget); });
}

void TutorialUnmaskMgr::AllowDismissal() {
    Apply(&TutorialUnmask::AllowDismissal);
}

}  // namespace Corvalis
