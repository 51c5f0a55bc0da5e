#include "foundation/ui/AnimatedButton.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/input/HitTest.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/Popup.h"

namespace {

constexpr float kSunkScale = 0.92f;
constexpr float kSinkSeconds = 0.06f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(AnimatedButton);

void AnimatedButton::Describe(Description& d) {
    d.Field("Interactable", Interactable);
    d.Field("face", face_);
    d.Field("onClick", onClick);
    d.Field("onPress", onPress);
    d.Handler("Press", this, &AnimatedButton::Press);
}

void AnimatedButton::OnEnable() {
    guard_.Stop();
    blockInput = false;
}

void AnimatedButton::OnDisable() {
    ScaleFace(1, 0, Ease::Linear);
}

void AnimatedButton::OnLateUpdate() {
    if (!face_ || isDimmed_ == !Interactable) return;
    isDimmed_ = !Interactable;
    face_->GetOrAddComponent<OpacityGroup>().alpha = isDimmed_ ? kDimmedAlpha : 1;
}

void AnimatedButton::OnPointerDown(const PointerEvent&) {
    if (Interactable && !blockInput) ScaleFace(kSunkScale, kSinkSeconds, Ease::OutQuad);
}

void AnimatedButton::OnPointerUp(const PointerEvent&) {
    ScaleFace(1, kBounceSeconds, Ease::OutBack);
}

void AnimatedButton::OnClick(const PointerEvent& event) {
    if (!Interactable || blockInput) return;
    guard_ = StartRoutine(Guard());
    PressAt(event.position);
}

void AnimatedButton::Press() {
    PressAt(std::nullopt);
}

void AnimatedButton::PressAt(std::optional<Vec2> tapPoint) {
    if (!IsActiveAndEnabled()) return;
    if (auto* animator = GetComponent<Animator>()) animator->Play("Pressed");
    ScaleFace(kSunkScale, 0, Ease::Linear);
    ScaleFace(1, kBounceSeconds, Ease::OutBack);
    onPress.Invoke();
    StartRoutine(ClickLater(tapPoint));
}

bool AnimatedButton::TakesTouches() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // A popup that steps aside for one over it is out of reach, though nothing lies over its buttons there.
    if (const Popup* popup = Object().GetComponentInParent<Popup>(); popup && popup->IsAside()) return false;
    const Surroundings surroundings = DrawOrder::SurroundingsOf(Object());
    return surroundings.interactable && surroundings.blocksTouches;
}

bool AnimatedButton::IsCoveredAt(Vec2 viewPoint) const {
    // Covered when it is still found at the point, behind what now takes the touch there. A button that has
    // moved or shrunk away from the point is given the benefit of the doubt.
    const std::vector<SceneObject*> elements = ElementsAt(viewPoint);
    const auto reachesMe = [this](SceneObject* element) {
        return NearestTaker<ClickHandler>(element) == &Object();
    };
    return !elements.empty() && !reachesMe(elements.front()) && std::ranges::any_of(elements, reachesMe);
}

Routine AnimatedButton::ClickLater(std::optional<Vec2> tapPoint) {
    co_await Seconds(kClickDelay);
    // A popup on its way covers the whole screen once it is up, a frame later.
    const bool isPopupOpening = BaseScreen::currBaseScreen && BaseScreen::currBaseScreen->OpeningPopup != 0;
    if (TakesTouches() && !isPopupOpening && !(tapPoint && IsCoveredAt(*tapPoint))) onClick.Invoke();
}

Routine AnimatedButton::Guard() {
    blockInput = true;
    co_await Seconds(kGuardSeconds);
    blockInput = false;
}

void AnimatedButton::ScaleFace(float scale, float seconds, Ease ease) {
    if (!face_) return;
    faceTween_.Kill();
    if (seconds == 0) return face_->SetLocalScale(scale);
    faceTween_ = Tweens::Scale(*face_, Vec2{scale}, seconds).WithEase(ease).Unscaled();
}
