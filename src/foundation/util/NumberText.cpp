/*
 * Writes a number in decimal and groups its digits in threes with the separator of the current
 * language, or a comma when the table has no entry.
 */
#include "foundation/util/NumberText.h"

#include <array>
#include <string_view>

#include "engine/text/Localization.h"

namespace {

struct Grouping {
    std::string_view language;
    std::string_view separator;
    /// Spanish leaves a number of four digits whole.
    int fewestDigits = 4;
};

/// By the codes of the languages that do not group with a comma.
constexpr std::array kGroupings{
    Grouping{"de", "."}, Grouping{"es", ".", 5}, Grouping{"fr", "\u00a0"}, Grouping{"id", "."},
    Grouping{"it", "."}, Grouping{"pt", "."},    Grouping{"ru", "\u00a0"}, Grouping{"tr", "."},
};
constexpr Grouping kComma{"", ","};

const Grouping& GroupingOf(std::string_view language) {
    for (const Grouping& grouping : kGroupings) {
        if (grouping.language == language) return grouping;
    }
    return kComma;
}

}  // namespace

std::string WithThousands(int64_t number) {
    const Grouping& grouping = GroupingOf(Localization::CurrentCode());
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // The minus sign is not counted as a digit: Spanish leaves -1234 whole but writes -12345 as
    // "-12.345".
    if (std::ssize(text) - firstDigit < grouping.fewestDigits) return text;
    // Going from the right keeps the remaining positions valid after an insertion: 1234567 is
    // split at 4, then at 1. Stopping at the first digit keeps -123456 from becoming "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(static_cast<size_t>(at), grouping.separator);
    return text;
}
