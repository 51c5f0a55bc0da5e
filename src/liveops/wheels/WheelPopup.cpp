/*
 * Turns a wheel to a wedge chosen beforehand, or lets it idle. One tweener serves both turns, so
 * each start sets its range, duration, curve and style anew. While isSpining is set,
 * OnQuitButtonPressed and SpinReset do nothing.
 */
#include "liveops/wheels/WheelPopup.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweeners.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"

namespace {

// Whole turns only, so that they do not shift the wedge that ends at the top.
constexpr float kSpinDegrees = 4 * 360;
constexpr float kIdleTurnSeconds = 10;
constexpr float kPointerFlickDegrees = -16;
constexpr float kPointerReturnSeconds = 0.18f;

}  // namespace

void WheelPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("CenterObj", CenterObj);
    d.Field("PieTemplate", PieTemplate);
    d.Field("tweenRot", tweenRot);
    d.Field("pointer", pointer_);
    d.Handler("OnQuitButtonPressed", this, &WheelPopup::OnQuitButtonPressed);
}

void WheelPopup::OnCreate() {
    UseBackKey = false;
    Popup::OnCreate();
    SubscribeBackKeyHandler({this, &WheelPopup::OnQuitButtonPressed});
    // Kept before SpinReset can put the linear curve in its place.
    spinCurve_ = tweenRot->easing;
}

void WheelPopup::OnQuitButtonPressed() {
    if (!isSpining) Close();
}

float WheelPopup::StopAngle(int index, int margin) const {
    // With eight wedges of 45 degrees and a margin of 5, reach is 17. For index 2 and a wheel at
    // 400 degrees the target is 22.5 - 90 + 360 + 1440 = 1732.5, plus the jitter.
    const int reach = std::max(static_cast<int>(wedgeAngle_) / 2 - margin, 0);
    const int jitter = Random::Looks().Range(-reach, reach);
    const float angle = CenterObj->LocalRotation();
    const float wholeTurns = angle - std::fmod(angle, 360.0f);
    return (wedgeAngle_ * 0.5f - wedgeAngle_ * index) + jitter + (wholeTurns + kSpinDegrees);
}

void WheelPopup::SpinTo(int index, const SpinStyle& style, Action onStop) {
    // A popup on its way out would never finish the spin, nor give back the lock.
    if (IsClosing()) return;
    isSpining = true;
    ParentScreen->LockInput();
    tweenRot->from = CenterObj->LocalRotation();
    tweenRot->to = StopAngle(index, style.margin);
    tweenRot->duration = style.seconds;
    tweenRot->easing = spinCurve_;
    tweenRot->style = TweenStyle::Once;
    tweenRot->updated.Add(this, [this, sound = style.tickSound] { TickAtSpokes(sound); });
    tweenRot->WhenFinished(this, [this, onStop = std::move(onStop)] {
        // Cleared before onStop, which may then close the popup or call SpinReset.
        isSpining = false;
        ParentScreen->UnlockInput();
        // Otherwise the idle turn would tick as well.
        tweenRot->updated.Clear();
        onStop();
    });
    tweenRot->Restart();
}

void WheelPopup::TickAtSpokes(std::string_view sound) {
    const int passed = static_cast<int>(tweenRot->Angle() / wedgeAngle_);
    if (std::exchange(spokesPassed_, passed) == passed) return;
    SoundPlayer::PlaySoundFx(sound);
    // An earlier return still running would work against the new flick.
    Tweens::Kill(*pointer_);
    pointer_->SetLocalRotation(kPointerFlickDegrees);
    Tweens::Rotate(*pointer_, 0, kPointerReturnSeconds);
}

void WheelPopup::SpinReset() {
    // Only the end of a spin gives back the input and pays.
    if (isSpining) return;
    // A full turn ends where it began, so the loop shows no jump; fmod keeps the angle from
    // growing.
    tweenRot->from = std::fmod(CenterObj->LocalRotation(), 360.0f);
    tweenRot->to = tweenRot->from + 360;
    tweenRot->duration = kIdleTurnSeconds;
    tweenRot->easing = Ease::Linear;
    tweenRot->style = TweenStyle::Loop;
    tweenRot->Restart();
}
