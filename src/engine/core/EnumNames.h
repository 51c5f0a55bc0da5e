#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Names of the members of an `enum class` whose values lie from -1 to 46, as the compiler spells them.

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 48;

template <auto Value>
constexpr std::string_view SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [Value = Kind::Name]", or "... [Value = (Kind)7]"
    text = text.substr(0, text.find_first_of(";]", text.find("Value = ")));
    const size_t before = text.find_last_of(":)");
    return text[before] == ':' ? text.substr(before + 1) : std::string_view{};
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(Index + kFirstEnumValue)>()...};
}(std::make_integer_sequence<int, kEnumValueCount>{});

}  // namespace detail

/// The member's name, or "" for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::kFirstEnumValue;
    return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<Enum>[index]
                                                         : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        if (detail::kEnumNames<Enum>[index] == name)
            return static_cast<Enum>(index + detail::kFirstEnumValue);
    }
    return std::nullopt;
}
