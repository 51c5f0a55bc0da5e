/*
 * Keeps a mark and a knob in step with one boolean: the mark switches at once, while the knob
 * slides over the following updates. A click raises onPress before the value changes, and
 * onValueChanged after.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Clock.h"

namespace {

constexpr float kSlideSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Description& d) {
    d.Field("isOn", isOn_);
    d.Field("interactable", interactable);
    d.Field("mark", mark_);
    d.Field("knob", knob_);
    d.Field("knobTravel", knobTravel_);
    d.Field("onValueChanged", onValueChanged);
    d.Field("onPress", onPress);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutEvent(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutEvent(bool on) {
    isOn_ = on;
    if (mark_) mark_->SetActive(on);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!interactable) return;
    onPress.Invoke();
    SetOn(!isOn_);
}

void Toggle::OnEnable() {
    SetOnWithoutEvent(isOn_);
    if (knob_) knob_->SetLocalPosition({KnobRest(), knob_->LocalPosition().y});
}

void Toggle::OnUpdate() {
    if (!knob_ || knob_->LocalPosition().x == KnobRest()) return;
    const Vec2 position = knob_->LocalPosition();
    const float step = knobTravel_ * Clock::UnscaledDelta() / kSlideSeconds;
    // With a travel of 60 and a frame of 0.02 s the step is 10, so six frames take the knob from
    // -30 to 30. The clamp ends on the rest position exactly, which lets the comparison above stop
    // the slide.
    knob_->SetLocalPosition({std::clamp(KnobRest(), position.x - step, position.x + step), position.y});
}
