/*
 * Adds two view buttons to the consent popup. Both open the packaged copy, not the hosted page,
 * and ticking both boxes closes the popup through the base class.
 */
#include "frontend/terms/ContractPopup.h"

#include "frontend/terms/LegalDocument.h"

REGISTER_COMPONENT(ContractPopup);

void ContractPopup::Describe(Description& d) {
    ConsentPopup::Describe(d);
    d.Handler("OnClickView1", this, &ContractPopup::OnClickView1);
    d.Handler("OnClickView2", this, &ContractPopup::OnClickView2);
}

void ContractPopup::OnClickView1() {
    LegalDocument::kTerms.OpenPackagedCopy();
}

void ContractPopup::OnClickView2() {
    LegalDocument::kPrivacy.OpenPackagedCopy();
}
