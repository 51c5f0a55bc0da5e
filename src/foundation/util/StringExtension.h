#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Tests on UTF-8 texts.
namespace StringExtension {

bool IsNullOrEmpty(std::optional<std::string_view> s);
/// The length is counted in 16-bit units.
bool IsVaildLength(std::string_view s, int min = 0, int max = INT_MAX);
/// Whether any character of `chars` is in `s`.
bool IsExistChar(std::string_view s, std::string_view chars);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::optional<int> ParseInt(std::string_view s);

/// From a member's name or a number. Throws std::invalid_argument on anything else.
template <class Enum>
Enum ParseEnum(std::string_view s, bool ignoreCase = false) {
    if (const auto number = ParseInt(s)) return static_cast<Enum>(*number);
    for (const std::string_view name : detail::kEnumNames<Enum>) {
        if (!name.empty() && (ignoreCase ? EqualsIgnoringCase(name, s) : name == s))
            return *EnumFromName<Enum>(name);
    }
    throw std::invalid_argument("No member is called \"" + std::string(s) + "\"");
}

template <class Enum>
bool CompareToEnum(std::string_view s, Enum enumValue) {
    return s == EnumName(enumValue);
}

}  // namespace StringExtension
