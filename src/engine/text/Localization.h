#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Signal.h"

/// The texts that the player reads. A language's terms are the flat JSON maps in `Languages/<folder>/`;
/// what it lacks comes from English.
namespace Localization {

inline constexpr std::string_view kEnglish = "English (United States)";

struct Language {
    std::string_view name;
    /// What the language calls itself.
    std::string_view ownName;
    std::string_view code;
    std::string_view folder;
};

/// All sixteen, in the order in which they are offered.
std::span<const Language> Languages();
/// The language that the device is set to, or English when the game does not have it.
std::string DeviceLanguage();
/// Takes a locale such as "pt_BR.UTF-8".
void SetDeviceLocale(std::string_view locale);

/// English until it is set.
const std::string& CurrentLanguage();
std::string_view CurrentCode();
/// An unknown name changes nothing, and gives false.
bool SetLanguage(std::string_view name);
Signal<>& LanguageChanged();
/// A number, never 0, that changes with the language.
int Revision();

bool HasTerm(std::string_view term);
/// Every term, sorted.
std::vector<std::string> Terms();
/// Puts the arguments in place of {0}, {1} and so on.
std::string Format(std::string_view pattern, std::span<const std::string> arguments);
/// An unknown term gives its own name, and a warning.
std::string TranslateWith(std::string_view term, std::span<const std::string> arguments);

template <class T>
std::string ToArgument(const T& value) {
    return fmt::format("{}", value);
}

template <class... Arguments>
std::string Translate(std::string_view term, const Arguments&... arguments) {
    return TranslateWith(term, std::vector<std::string>{ToArgument(arguments)...});
}

}  // namespace Localization
