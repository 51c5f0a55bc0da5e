/*
 * Shows the chosen option in a caption and, while the list is open, one row for each option. Open
 * copies the rows from a template row and Close destroys them, so they never outlast one
 * unfolding. A click on a row closes the list and goes through SetValue, which raises the event if
 * the value has changed.
 */
#include "engine/ui/DropDown.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(DropDown);

void DropDown::Describe(Description& d) {
    d.Field("options", options_);
    d.Field("value", value_);
    d.Field("caption", caption_);
    d.Field("list", list_);
    d.Field("row", row_);
    d.Field("onValueChanged", onValueChanged);
    d.Field("onPress", onPress);
}

void DropDown::SetOptions(std::vector<std::string> options) {
    // Open rows carry indices into the old options.
    Close();
    options_ = std::move(options);
    SetValueWithoutEvent(value_);
}

void DropDown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutEvent(index);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void DropDown::SetValueWithoutEvent(int index) {
    // The inner max keeps the upper bound at 0 when there are no options. With three options, 5
    // becomes 2.
    value_ = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (caption_ && !options_.empty()) caption_->SetText(options_[static_cast<size_t>(value_)]);
}

void DropDown::Open() {
    if (IsOpen() || options_.empty()) return;
    for (int index = 0; index < std::ssize(options_); ++index) AddRow(index);
    list_->SetActive(true);

    const SceneObject& chosen = *rows_[static_cast<size_t>(value_)];
    // The new rows have no places until the layout runs, and centring needs them.
    if (auto* layout = chosen.Parent()->GetComponent<LayoutGroup>()) layout->Arrange();
    if (auto* view = chosen.GetComponentInParent<ScrollView>()) view->CenterOn(chosen);
}

void DropDown::Close() {
    list_->SetActive(false);
    for (SceneObject* row : std::exchange(rows_, {})) {
        if (row) row->Destroy();
    }
}

void DropDown::OnClick(const PointerEvent&) {
    onPress.Invoke();
    IsOpen() ? Close() : Open();
}

void DropDown::AddRow(int index) {
    SceneObject& row = Clone(row_->Object(), row_->Object().Parent());
    rows_.emplace_back(&row);
    row.SetName(fmt::format("Option{}", index));
    row.SetActive(true);
    row.GetComponentInChildren<Label>()->SetText(options_[static_cast<size_t>(index)]);

    Toggle& toggle = *row.GetComponent<Toggle>();
    toggle.SetOnWithoutEvent(index == value_);
    toggle.onValueChanged.Add(this, [this, index](bool) {
        // Closes first, so that listeners find the list folded. Choosing the current option just
        // folds it.
        Close();
        SetValue(index);
    });
}
