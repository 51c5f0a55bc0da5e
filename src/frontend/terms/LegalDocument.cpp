/*
 * Describes the two legal documents and opens them, from the hosting site or from the packaged
 * copy. FileName and Showing share one naming rule, so a change to the suffix must be made in
 * both.
 */
#include "frontend/terms/LegalDocument.h"

#include "backend/server/WebConnector.h"
#include "engine/text/Localization.h"
#include "frontend/terms/WebViewPopup.h"
#include "platform/Device.h"

const LegalDocument LegalDocument::kTerms{"Terms_OfService", "TermsofService", "Terms"};
const LegalDocument LegalDocument::kPrivacy{"Terms_Privacy", "PrivacyPolicy", "Privacy"};

const LegalDocument* LegalDocument::Showing(std::string_view address) {
    // Without a slash, npos plus 1 wraps to 0, so a bare file name is taken whole.
    const std::string_view file = address.substr(address.find_last_of('/') + 1);
    for (const LegalDocument* document : {&kTerms, &kPrivacy}) {
        if (file == fmt::format("{}.html", document->fileStem) ||
            file == fmt::format("{}_eng.html", document->fileStem))
            return document;
    }
    return nullptr;
}

std::string LegalDocument::FileName() const {
    return fmt::format("{}{}.html", fileStem, Localization::DeviceLanguage() == "Korean" ? "" : "_eng");
}

void LegalDocument::Open() const {
    const std::string address = WebConnector::HostedUrl(sitePath);
    address.empty() ? OpenPackagedCopy() : Device::OpenAddress(address);
}

void LegalDocument::OpenPackagedCopy() const {
    WebViewPopup::Pop([document = *this](WebViewPopup* popup) {
        popup->SetText(Localization::Translate(document.titleTerm));
        popup->Init(document.FileName());
        // Must follow Init, because loading a packaged page sets these buttons itself.
        popup->ShowNavigateBtn(false);
    });
}
