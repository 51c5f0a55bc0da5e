/*
 * Asks for a confirmation with two actions that the opener supplies through SetInfo; both buttons
 * lead to Answer, which runs the chosen action and then closes.
 */
#include "ingame/results/ReStartPopup.h"

#include "engine/data/Description.h"
#include "engine/text/Label.h"

namespace Corvalis {

REGISTER_COMPONENT(ReStartPopup);

void ReStartPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("primaryText", primaryText);
    d.Handler("OnRestartButtonPressed", this, &ReStartPopup::OnRestartButtonPressed);
    d.Handler("OnAdButtonPressed", this, &ReStartPopup::OnAdButtonPressed);
}

ReStartPopup* ReStartPopup::SetInfo(std::string text, Action restartAction, Action adAction) {
    primaryText->SetText(std::move(text));
    onRestartBtnAction = std::move(restartAction);
    onAdBtnAction = std::move(adAction);
    return this;
}

void ReStartPopup::Answer(const Action& action) {
    if (IsClosing()) return;
    // The action runs while this popup is still open; an empty one is skipped, and the popup
    // closes anyway.
    if (action) action();
    Close();
}

}  // namespace Corvalis
