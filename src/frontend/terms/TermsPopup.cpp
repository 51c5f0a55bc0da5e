/*
 * Shows both packaged documents in two web views inside the consent popup. Init builds the views
 * when the popup starts, and agreeing to both removes them before the base class closes the popup.
 */
#include "frontend/terms/TermsPopup.h"

#include "frontend/terms/LegalDocument.h"
#include "frontend/terms/WebView.h"

REGISTER_COMPONENT(TermsPopup);

void TermsPopup::Describe(Description& d) {
    ConsentPopup::Describe(d);
    d.Field("webRectTop", webRectTop);
    d.Field("webRectDown", webRectDown);
}

void TermsPopup::OnStart() {
    ConsentPopup::OnStart();
    Init();
}

void TermsPopup::Init() {
    // Removes the views of an earlier call, so that they do not pile up.
    ClearWebView();
    webViewObjectTop = &WebView::Create(*webRectTop);
    webViewObjectTop->Load(LegalDocument::kTerms.FileName());
    webViewObjectDown = &WebView::Create(*webRectDown);
    webViewObjectDown->Load(LegalDocument::kPrivacy.FileName());
}

void TermsPopup::ClearWebView() {
    for (WebView* view : {webViewObjectTop.Get(), webViewObjectDown.Get()}) {
        if (view) view->Object().Destroy();
    }
}

void TermsPopup::OnAgreementChanged() {
    if (AgreesToBoth()) ClearWebView();
    ConsentPopup::OnAgreementChanged();
}
