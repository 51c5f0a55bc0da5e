/*
 * Shows a question in two texts and runs the caller's action when it is accepted. Accepting does
 * not close the popup here, so that is left to the action.
 */
#include "frontend/popups/ConfirmationPopup.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(ConfirmationPopup);

void ConfirmationPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("primaryText", primaryText);
    d.Field("secondaryText", secondaryText);
    d.Handler("OnAcceptButtonPressed", this, &ConfirmationPopup::OnAcceptButtonPressed);
}

void ConfirmationPopup::SetInfo(std::string primary, std::string secondary, Action onAccept) {
    primaryText->SetText(std::move(primary));
    secondaryText->SetText(std::move(secondary));
    // Replaces any earlier action, even with an empty one.
    onAcceptAction = std::move(onAccept);
}

void ConfirmationPopup::OnAcceptButtonPressed() {
    if (onAcceptAction) onAcceptAction();
}
