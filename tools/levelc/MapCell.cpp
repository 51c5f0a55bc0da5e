/*
 * Translates one cell of a level map between its short text, its parsed form and the JSON of the
 * level file. Reading goes from left to right: the first symbol settles the bubble, sometimes with
 * a second letter or a number, and one more symbol may give a cover. The symbol strings are shared
 * by reading and writing, and the place of a character in them is the value of the enum, so their
 * order must follow the enums. The same character can mean different things as a bubble and as a
 * cover.
 */
#include "levelc/MapCell.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "levelc/LevelMap.h"

namespace LevelMap {

namespace {

// The position of a symbol in one of these is the number of its kind.
constexpr std::string_view kColors = "BGPSRY";
// In the same order as kColors, since ColorText goes from one to the other by position.
constexpr std::string_view kFriends = "bgpsry";
constexpr std::string_view kBlockers = "J#VCXOZMquE{";
// Lines up with kBlockers place by place: Q is the open form of q. A space marks a kind that has
// no open form.
constexpr std::string_view kOpenBlockers = "        QU }";
constexpr std::string_view kBoosters = "* @!%W=F+-I&";
constexpr std::string_view kArrows = "<>\\/";
constexpr std::string_view kCovers = " wlspki bdm*=~reh";
constexpr char kOpenMetal = 'M';

template <class Kind>
std::optional<Kind> KindOf(std::string_view symbols, char symbol) {
    const size_t index = symbols.find(symbol);
    return index == std::string_view::npos ? std::nullopt : std::optional(static_cast<Kind>(index));
}

template <class Kind>
char SymbolOf(std::string_view symbols, Kind kind) {
    // at() throws for a kind beyond the end of the symbols, where [] would read past them.
    return symbols.at(static_cast<size_t>(kind));
}

std::string ColorText(ColorBubbleType color, bool holdsFriend) {
    std::string initials;
    // In ASCII the small letters come after Z, so only the capitals of the enum's name are kept,
    // one for each colour in it.
    std::ranges::copy_if(EnumName(color), std::back_inserter(initials),
                         [](char letter) { return letter <= 'Z'; });
    // A friend shows as a small first letter, the form that ReadColor expects: BG with a friend
    // becomes bG.
    if (holdsFriend) initials.front() = kFriends[kColors.find(initials.front())];
    return initials;
}

std::string BubbleText(const MapCell& cell) {
    if (const auto* color = std::get_if<ColorBubbleType>(&cell.kind))
        return ColorText(*color, cell.holdsFriend);
    if (const auto* blocker = std::get_if<BlockerBubbleType>(&cell.kind)) {
        // ReadBubble sets the counter to 1 for an open blocker. The second test keeps the plain
        // symbol for kinds that have only one form.
        const bool isOpen = cell.counterNum != 0 && SymbolOf(kOpenBlockers, *blocker) != ' ';
        return {SymbolOf(isOpen ? kOpenBlockers : kBlockers, *blocker)};
    }
    if (const auto* booster = std::get_if<BoosterBubbleType>(&cell.kind)) {
        const bool isArrow = *booster == BoosterBubbleType::Arrow;
        return {isArrow ? SymbolOf(kArrows, cell.direction) : SymbolOf(kBoosters, *booster)};
    }
    const auto* collectable = std::get_if<CollectableBubbleType>(&cell.kind);
    return collectable ? std::string{'^', SymbolOf(kColors, *collectable)} : ".";
}

/// Reads a cell's text from its start.
class CellReader {
public:
    explicit CellReader(std::string_view text) : text_(text), rest_(text) {}

    // Each step takes its symbols off the front of rest_, so whatever is left after the cover is
    // an error. "B3" is a B bubble with a counter of 3.
    MapCell Read() {
        if (text_ == ".") return cell_;
        ReadBubble(Take());
        if (!rest_.empty()) ReadCover(Take());
        if (!rest_.empty()) Fail("goes on after its cover");
        return cell_;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw Error(fmt::format("the cell \"{}\" {}", text_, problem));
    }

    char Take() {
        if (rest_.empty()) Fail("is cut short");
        const char symbol = rest_.front();
        rest_.remove_prefix(1);
        return symbol;
    }

    // Changes the cell only when the symbol is found, so that several lists can be tried in turn.
    template <class Kind>
    bool Accept(std::string_view symbols, char symbol) {
        const std::optional<Kind> kind = KindOf<Kind>(symbols, symbol);
        if (kind) cell_.kind = *kind;
        return kind.has_value();
    }

    void ReadBubble(char symbol) {
        if (Accept<BlockerBubbleType>(kBlockers, symbol) || Accept<BoosterBubbleType>(kBoosters, symbol))
            return;
        // The digits start at 1 and the kinds at 0: "3" gives kind 2.
        if (Accept<RandomBubbleType>("123456789", symbol)) return;
        // An open blocker has the same kind as the closed one and differs only in its counter.
        if (Accept<BlockerBubbleType>(kOpenBlockers, symbol)) {
            cell_.counterNum = 1;
        } else if (const auto direction = KindOf<StartDir>(kArrows, symbol)) {
            cell_.kind = BoosterBubbleType::Arrow;
            cell_.direction = *direction;
        } else if (symbol == '?') {
            cell_.kind = RandomBubbleType::FullRandom;
        } else if (symbol == '(') {
            ReadHighRandom();
        } else if (symbol == '^') {
            if (!Accept<CollectableBubbleType>(kColors, Take())) Fail("needs a colour after the ^");
        } else {
            ReadColor(symbol);
        }
    }

    // Without digits, or with a number too large for an int, the number stays 0 and is refused.
    // Take runs only after the range has passed, so "(12" is reported as cut short. "(12)" gives
    // kind 11, and "(3)" means the same as "3".
    void ReadHighRandom() {
        int number = 0;
        rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr -
                            rest_.data());
        if (number < 1 || number > static_cast<int>(RandomBubbleType::FullRandom) || Take() != ')')
            Fail("needs a number from (1) to (21)");
        cell_.kind = RandomBubbleType{number - 1};
    }

    void ReadColor(char symbol) {
        // A small first letter means that the bubble holds a friend; the colour itself is looked
        // up by the capital.
        cell_.holdsFriend = kFriends.find(symbol) != std::string_view::npos;
        std::string letters{static_cast<char>(std::toupper(static_cast<unsigned char>(symbol)))};
        // Only a capital counts as a second colour. That keeps covers apart: "BG" is a mixed
        // colour, while "Bb" is a B bubble with the cover b.
        if (!rest_.empty() && kColors.find(rest_.front()) != std::string_view::npos) letters += Take();
        const std::optional<ColorBubbleType> color = ColorOf(letters);
        if (!color) Fail("is no kind of bubble");
        cell_.kind = *color;
    }

    void ReadCover(char symbol) {
        if (std::holds_alternative<CollectableBubbleType>(cell_.kind))
            Fail("is a collectable, which takes no cover");
        // The digit becomes the counter, from 0 to 9.
        if (symbol >= '0' && symbol <= '9') {
            cell_.cover = CoverType::Counter;
            cell_.counterNum = symbol - '0';
        } else if (symbol == kOpenMetal) {
            cell_.cover = CoverType::Metal;
            cell_.counterNum = 1;
        } else if (const auto cover = KindOf<CoverType>(kCovers, symbol)) {
            cell_.cover = *cover;
        } else {
            Fail(fmt::format("has the unknown cover '{}'", symbol));
        }
        // Checked after the cover is known, since other covers may go on blockers and boosters
        // too.
        const bool isColored = std::holds_alternative<ColorBubbleType>(cell_.kind) ||
                               std::holds_alternative<RandomBubbleType>(cell_.kind);
        if (!isColored && (cell_.cover == CoverType::Counter || cell_.cover == CoverType::Morph))
            Fail("has a cover that only works on a colour bubble");
    }

    std::string_view text_;
    std::string_view rest_;
    MapCell cell_;
};

}  // namespace

std::optional<ColorBubbleType> ColorOf(std::string_view letters) {
    if (letters.empty() || letters.size() > 2) return std::nullopt;
    const auto first = KindOf<ColorBubbleType>(kColors, letters.front());
    const auto second = KindOf<ColorBubbleType>(kColors, letters.back());
    // With one letter, front and back are the same, and the result is that colour or nothing. With
    // two, both have to be colours.
    if (!first || !second || letters.size() == 1) return letters.size() == 1 ? first : std::nullopt;
    // The two are put in the order of the enum before the name is formed, so "GB" and "BG" give
    // the same mixed colour.
    return EnumFromName<ColorBubbleType>(
        fmt::format("{}{}", EnumName(std::min(*first, *second)), EnumName(std::max(*first, *second))));
}

// The fields come as finished JSON without their braces. The comma is left out when there are
// none, as for the goal to clear the board.
std::string TaggedObject(std::string_view className, std::string_view fields) {
    return fmt::format(R"({{"$type":"Corvalis.{}, Quorble"{}{}}})", className, fields.empty() ? "" : ",",
                       fields);
}

MapCell MapCell::Parse(std::string_view text) {
    return CellReader(text).Read();
}

std::string MapCell::ToText() const {
    std::string bubble = BubbleText(*this);
    if (cover == CoverType::None) return bubble;
    if (cover == CoverType::Counter) return bubble + std::to_string(counterNum);
    // Metal with a counter other than 0 is written as M, the symbol for which ReadCover sets the
    // counter to 1.
    return bubble + (cover == CoverType::Metal && counterNum != 0 ? kOpenMetal : SymbolOf(kCovers, cover));
}

// Enums are written as their numbers, so a change in their order changes the meaning of level
// files. Collectables carry no cover fields, as ReadCover allows them none, and an empty cell
// becomes null so that it keeps its place in the row.
std::string MapCell::ToJson() const {
    const std::string covering = fmt::format(R"("CoverType":{},"counterNum":{})", int(cover), counterNum);
    if (const auto* color = std::get_if<ColorBubbleType>(&kind)) {
        return TaggedObject("BubbleTileInfo", fmt::format(R"("Type":{},{},"collectable":{})", int(*color),
                                                          covering, holdsFriend));
    }
    if (const auto* random = std::get_if<RandomBubbleType>(&kind))
        return TaggedObject("RandomBubbleTileInfo", fmt::format(R"("Type":{},{})", int(*random), covering));
    if (const auto* blocker = std::get_if<BlockerBubbleType>(&kind))
        return TaggedObject("BlockerTileInfo", fmt::format(R"("BubbleType":{},{})", int(*blocker), covering));
    if (const auto* booster = std::get_if<BoosterBubbleType>(&kind)) {
        return TaggedObject("BoosterTileInfo", fmt::format(R"("BubbleType":{},"startDir":{},{})",
                                                           int(*booster), int(direction), covering));
    }
    const auto* collectable = std::get_if<CollectableBubbleType>(&kind);
    return collectable ? TaggedObject("CollectableTileInfo", fmt::format(R"("Type":{})", int(*collectable)))
                       : "null";
}

}  // namespace LevelMap
