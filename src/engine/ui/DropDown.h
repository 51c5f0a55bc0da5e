#pragma once

#include <string>
#include <vector>

#include "engine/data/Event.h"
#include "engine/input/Pointer.h"

class Label;
class Toggle;

/// A box that shows one of its options, and unfolds a list to choose another from.
class DropDown final : public Component, public ClickHandler {
public:
    /// Carries the index of the chosen option.
    Event<int> onValueChanged;
    /// Raised when the player folds or unfolds the list.
    Event<> onPress;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Raises onValueChanged when the value changes. An index beyond the options is clamped.
    void SetValue(int index);
    void SetValueWithoutEvent(int index);

    bool IsOpen() const { return list_->IsActive(); }
    void Open();
    void Close();

    /// Any click that no row takes folds or unfolds the list.
    void OnClick(const PointerEvent& event) override;
    void Describe(Description& d) override;

private:
    void OnCreate() override { SetValueWithoutEvent(value_); }
    void AddRow(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Label> caption_;
    /// Inactive while the list is folded.
    Ref<SceneObject> list_;
    /// An inactive toggle with a label, inside a scroll view of the list. Each option gets a copy beside it.
    Ref<Toggle> row_;
    std::vector<Ref<SceneObject>> rows_;
};
