/*
 * Splits and matches two-colour types by the enum's numbers, and makes short cover labels from
 * enum names.
 */
#include "board/Kinds.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Corvalis {

std::pair<ColorBubbleType, ColorBubbleType> ColorBubbleTypeUtill::SplitTwoColor(ColorBubbleType type) {
    // Pairs are counted in the enum's order from 6: first 0 covers 6 to 10, so GreenPink (11) is
    // reached at first 1, second 2. Reordering the enum breaks this.
    int pair = SingleColorCount;
    for (int first = 0; first < SingleColorCount; ++first) {
        for (int second = first + 1; second < SingleColorCount; ++second, ++pair) {
            if (pair == static_cast<int>(type)) return {ColorBubbleType{first}, ColorBubbleType{second}};
        }
    }
    Log::Error(fmt::format("is it two color!!?? {}", EnumName(type)));
    return {ColorBubbleType::Red, ColorBubbleType::Yellow};
}

bool ColorBubbleTypeUtill::IsMatch(ColorBubbleType shoot, ColorBubbleType hang) {
    if (!isTwoColor(hang)) return shoot == hang;
    const auto [first, second] = SplitTwoColor(hang);
    return shoot == first || shoot == second;
}

std::string CvType::CoverTypeStr(CoverType type) {
    if (type == CoverType::None) return "";
    const std::string_view name = EnumName(type);
    if (name.empty() || type == CoverType::MAX) {
        Log::Error(fmt::format("Undefined cover type : {}", name));
        return "";
    }
    // Web gives W over e; FlashJolt gives F over j.
    return {name[0], '\n', type == CoverType::FlashJolt ? 'j' : name[1]};
}

}  // namespace Corvalis
