/*
 * Shows a message whose OK, close button and back key all lead to the same action. Show opens the
 * popup and passes it the text and action; pressing then runs the action and closes.
 */
#include "frontend/popups/AlertPopup.h"

#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(AlertPopup);

void AlertPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("textLabel", textLabel);
    d.Handler("OnButtonPressed", this, &AlertPopup::OnButtonPressed);
    d.Handler("OnCloseButtonPressed", this, &AlertPopup::OnCloseButtonPressed);
}

void AlertPopup::Show(std::string text, Action action) {
    BaseScreen::Pop<AlertPopup>([=](AlertPopup* alert) {
        alert->SetText(text, action);
        // The opener may be waiting for the action, so the back key counts as OK.
        alert->SubscribeBackKeyHandler({alert, &AlertPopup::OnButtonPressed});
    });
}

void AlertPopup::SetText(std::string text, Action _action) {
    textLabel->SetText(std::move(text));
    if (_action) btnAction = std::move(_action);
}

void AlertPopup::OnButtonPressed() {
    // A second press during closing must not run the action again. The action itself runs while
    // the popup is still open.
    if (IsClosing()) return;
    if (btnAction) btnAction();
    Close();
}
