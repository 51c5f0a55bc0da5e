/*
 * Lets the player tick both boxes and confirm with OK, and opens either document on request.
 */
#include "frontend/terms/TermsSimplePopup.h"

#include "frontend/terms/LegalDocument.h"

REGISTER_COMPONENT(TermsSimplePopup);

void TermsSimplePopup::Describe(Description& d) {
    ConsentPopup::Describe(d);
    d.Field("onBtn", onBtn);
    d.Field("offBtn", offBtn);
    d.Handler("OnClickView1", this, &TermsSimplePopup::OnClickView1);
    d.Handler("OnClickView2", this, &TermsSimplePopup::OnClickView2);
    d.Handler("OnOK", this, &TermsSimplePopup::OnOK);
}

// Does not call the base version, so ticking both boxes swaps the button but leaves the popup
// open.
void TermsSimplePopup::OnAgreementChanged() {
    onBtn->SetActive(AgreesToBoth());
    offBtn->SetActive(!AgreesToBoth());
}

void TermsSimplePopup::OnClickView1() {
    LegalDocument::kTerms.Open();
}

void TermsSimplePopup::OnClickView2() {
    LegalDocument::kPrivacy.Open();
}

void TermsSimplePopup::OnOK() {
    // Recorded before closing, so code run by the close already finds the consent.
    Accept();
    Close();
}
