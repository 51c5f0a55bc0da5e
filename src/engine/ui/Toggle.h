#pragma once

#include "engine/data/Event.h"
#include "engine/input/Pointer.h"

/// A switch or a check box, which a click turns on and off.
class Toggle final : public Component, public ClickHandler {
public:
    bool interactable = true;
    Event<bool> onValueChanged;
    /// Raised when the player, rather than code, is about to change the value.
    Event<> onPress;

    bool IsOn() const { return isOn_; }
    /// Raises onValueChanged when the value changes.
    void SetOn(bool on);
    void SetOnWithoutEvent(bool on);

    void OnClick(const PointerEvent& event) override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
    void OnUpdate() override;
    float KnobRest() const { return isOn_ ? knobTravel_ / 2 : -knobTravel_ / 2; }

    bool isOn_ = false;
    /// Shown only while it is on.
    Ref<SceneObject> mark_;
    /// Slides to the right while it is on.
    Ref<SceneObject> knob_;
    float knobTravel_ = 0;
};
