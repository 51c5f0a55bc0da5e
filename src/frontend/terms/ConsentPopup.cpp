/*
 * Keeps the player's consent and the behaviour shared by the popups that ask for it. Both toggle
 * handlers lead to OnAgreementChanged, which subclasses may override, and the callback given to
 * Open runs from OnDestroy. Closing does not record consent; that takes a call to Accept.
 */
#include "frontend/terms/ConsentPopup.h"

#include "engine/ui/Toggle.h"
#include "foundation/log/Qel.h"
#include "platform/Preferences.h"

namespace {
constexpr std::string_view kAcceptedKey = "readContract";
}

bool ConsentPopup::HasAccepted() {
    // Only the key's presence counts, not its value.
    return Preferences::HasKey(kAcceptedKey);
}

void ConsentPopup::Accept() {
    Preferences::SetInt(kAcceptedKey, 1);
}

void ConsentPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("agreeToggle1", agreeToggle1);
    d.Field("agreeToggle2", agreeToggle2);
    d.Handler("OnToggle1", this, &ConsentPopup::OnToggle1);
    d.Handler("OnToggle2", this, &ConsentPopup::OnToggle2);
}

void ConsentPopup::OnCreate() {
    UseBackKey = false;
    Popup::OnCreate();
}

void ConsentPopup::OnStart() {
    // Asking again is logged as an error, but the popup still opens.
    if (HasAccepted()) Qel::LogError(kAcceptedKey);
    Popup::OnStart();
}

void ConsentPopup::OnDestroy() {
    Popup::OnDestroy();
    // Quitting the game with the popup open is not agreeing.
    if (onClosePop && IsClosing() && ParentScreen && ParentScreen->IsActiveAndEnabled()) onClosePop();
}

bool ConsentPopup::AgreesToBoth() const {
    return agreeToggle1->IsOn() && agreeToggle2->IsOn();
}

void ConsentPopup::OnAgreementChanged() {
    if (AgreesToBoth()) Close();
}
