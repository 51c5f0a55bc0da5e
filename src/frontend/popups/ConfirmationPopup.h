#pragma once

#include "foundation/screens/Popup.h"

class Label;

/// A question with an action for yes. Its texts are shown as they are given.
class ConfirmationPopup final : public Popup {
public:
    void SetInfo(std::string primary, std::string secondary, Action onAccept);
    void OnAcceptButtonPressed();

    void Describe(Description& d) override;

private:
    Ref<Label> primaryText;
    Ref<Label> secondaryText;
    Action onAcceptAction;
};
