/*
 * Keeps the language in one preference: reads it with the device's language as the fallback, and
 * applies a choice before storing what took effect.
 */
#include "frontend/settings/LanguageChoice.h"

#include "engine/text/Localization.h"
#include "platform/Preferences.h"

namespace {
constexpr std::string_view kLanguageKey = "language";
}

std::string LanguageChoice::StoredOrDevice() {
    return Preferences::GetString(kLanguageKey, Localization::DeviceLanguage());
}

void LanguageChoice::Choose(std::string_view language) {
    Localization::SetLanguage(language);
    Preferences::SetString(kLanguageKey, Localization::CurrentLanguage());
}
