#pragma once

#include <string>
#include <string_view>

/// The terms of service or the privacy policy: a page on the hosting site, with a copy in
/// Resources/Documents.
struct LegalDocument {
    static const LegalDocument kTerms;
    static const LegalDocument kPrivacy;

    std::string_view titleTerm;
    std::string_view sitePath;
    std::string_view fileStem;

    /// The document whose packaged copy, in any language, an address shows; null for any other page.
    static const LegalDocument* Showing(std::string_view address);

    /// The packaged copy for the device's language.
    std::string FileName() const;
    /// In the player's browser, or in the game when no site is set.
    void Open() const;
    void OpenPackagedCopy() const;
};
