#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "board/Kinds.h"

namespace LevelMap {

using namespace Corvalis;

/// One cell of a map, such as "R", "Rw", "RB" or "#l".
struct MapCell {
    std::variant<std::monostate, ColorBubbleType, RandomBubbleType, BlockerBubbleType, BoosterBubbleType,
                 CollectableBubbleType>
        kind;
    CoverType cover = CoverType::None;
    int counterNum = 0;
    StartDir direction = StartDir::RIGHT;
    bool holdsFriend = false;

    /// Throws an Error that says what is wrong with the text.
    static MapCell Parse(std::string_view text);
    /// For the kinds that can hang on a running board, so not for a random cell.
    std::string ToText() const;
    std::string ToJson() const;
};

/// The colour that one or two capital letters stand for.
std::optional<ColorBubbleType> ColorOf(std::string_view letters);

/// An object of the level file; `fields` are its members after the type tag.
std::string TaggedObject(std::string_view className, std::string_view fields);

}  // namespace LevelMap
