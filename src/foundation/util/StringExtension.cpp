#include "foundation/util/StringExtension.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

bool StringExtension::IsNullOrEmpty(std::optional<std::string_view> s) {
    return !s || s->empty();
}

bool StringExtension::IsVaildLength(std::string_view s, int min, int max) {
    int length = 0;
    for (const unsigned char byte : s) {
        if (!IsContinuation(byte)) length += byte >= 0xf0 ? 2 : 1;
    }
    return min <= length && length <= max;
}

bool StringExtension::IsExistChar(std::string_view s, std::string_view chars) {
    while (!chars.empty()) {
        const size_t length =
            std::find_if_not(chars.begin() + 1, chars.end(), IsContinuation) - chars.begin();
        if (s.find(chars.substr(0, length)) != std::string_view::npos) return true;
        chars.remove_prefix(length);
    }
    return false;
}

bool StringExtension::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<int> StringExtension::ParseInt(std::string_view s) {
    int number = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), number);
    if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return number;
}
