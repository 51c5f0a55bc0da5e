#pragma once

#include "foundation/screens/Popup.h"

class Label;

/// One text and an OK button.
class AlertPopup final : public Popup {
public:
    /// Opens one on the current screen with a text that is already translated.
    static void Show(std::string text, Action action = {});

    /// An empty action leaves the earlier one in place.
    void SetText(std::string text, Action _action = {});
    void OnButtonPressed();
    void OnCloseButtonPressed() { OnButtonPressed(); }

    void Describe(Description& d) override;

private:
    Ref<Label> textLabel;
    Action btnAction;
};
