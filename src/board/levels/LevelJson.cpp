/*
 * Converts levels between JSON text and LevelInfo. The Keys overloads list each class's fields
 * once, and are called with either a Writer or a Reader as `key`, so both directions share the
 * same names. Tiles and goals are polymorphic: the "$type" tag records their class, and the class
 * lists say which ones can be written and made. Reader fills an object and then runs its Check, so
 * inner objects have passed before the level around them is judged. Read adds the rules that need
 * the level table.
 */
#include "board/levels/LevelJson.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/levels/LevelLimits.h"
#include "engine/core/TypeName.h"

namespace Corvalis::LevelJson {

namespace {

// A tag is built from these parts, as in "Corvalis.BlockerTileInfo, Quorble". Reading requires the
// namespace but ignores what follows the comma.
constexpr std::string_view kNamespace = "Corvalis.";
constexpr std::string_view kModule = "Quorble";
constexpr const char* kTypeKey = "$type";
constexpr const char* kValuesKey = "$values";
constexpr int kHighestNumber = 999'999;

// Carries a set of classes as a type, so that the Any functions can deduce and unfold it. A new
// kind of tile or goal must join its list to be written or read.
template <class... Classes>
struct ClassList {};
using TileClasses =
    ClassList<BubbleTileInfo, RandomBubbleTileInfo, BlockerTileInfo, BoosterTileInfo, CollectableTileInfo>;
using GoalClasses = ClassList<ClearAllBubbleGoal, CollectBubblesGoal, CollectBlockersGoal,
                              CollectCollectablesGoal, CollectLeavesGoal, CollectRandomBubblesGoal>;

// Any base other than TileInfo is taken to be the goals' one.
template <class Base>
using ClassesOf = std::conditional_t<std::same_as<Base, TileInfo>, TileClasses, GoalClasses>;

template <class T>
const std::string& ClassName() {
    static const std::string kName = TypeName<T>();
    return kName;
}

// The keys of each class, in the order of the file. Reading and writing share them.

void CoverKeys(CoveredTileInfo& tile, auto& key) {
    key("CoverType", tile.CoverType);
    key("counterNum", tile.counterNum);
}
// The tile is not const because Reader fills it through the same call. The order of the calls
// matters for writing only, as Reader looks each key up by name.
void Keys(BubbleTileInfo& tile, auto& key) {
    key("Type", tile.Type);
    CoverKeys(tile, key);
    key("collectable", tile.collectable);
}
void Keys(RandomBubbleTileInfo& tile, auto& key) {
    key("Type", tile.Type);
    CoverKeys(tile, key);
}
void Keys(BlockerTileInfo& tile, auto& key) {
    key("BubbleType", tile.BubbleType);
    CoverKeys(tile, key);
}
void Keys(BoosterTileInfo& tile, auto& key) {
    key("BubbleType", tile.BubbleType);
    key("startDir", tile.startDir);
    CoverKeys(tile, key);
}
void Keys(CollectableTileInfo& tile, auto& key) {
    key("Type", tile.Type);
}
// One template serves all goals by testing which members a class has. A goal member of any other
// name needs a line here, or it is neither written nor read.
template <std::derived_from<LevelGoal> Goal>
void Keys(Goal& goal, auto& key) {
    if constexpr (requires { goal.Type; }) key("Type", goal.Type);
    if constexpr (requires { goal.ConcreteType; }) key("ConcreteType", goal.ConcreteType);
    if constexpr (requires { goal.Amount; }) key("Amount", goal.Amount);
}
void Keys(LevelRow& row, auto& key) {
    key("Tiles", row.Tiles);
}
void Keys(LevelInfo& level, auto& key) {
    key("Number", level.Number);
    key("Rows", level.Rows);
    key("Columns", level.Columns);
    key("ShowRow", level.ShowRow);
    key("isEvenLineSameCount", level.isEvenLineSameCount);
    key("NumBubbles", level.NumBubbles);
    key("Star1Score", level.Star1Score);
    key("Star2Score", level.Star2Score);
    key("Star3Score", level.Star3Score);
    key("Tiles", level.Tiles);
    key("AvailableColors", level.AvailableColors);
    key("Goals", level.Goals);
    key("IsCircleBombAvailable", level.IsCircleBombAvailable);
    key("IsNukeBombAvailable", level.IsNukeBombAvailable);
    key("IsHorizontalBombAvailable", level.IsHorizontalBombAvailable);
    key("IsFireBallBombAvailable", level.IsFireBallBombAvailable);
    key("IsUndoAvailable", level.IsUndoAvailable);
    key("ReserveColorBubType", level.ReserveColorBubType);
}

// Only running out of memory could throw from its constructor.
class Writer {  // NOLINT(bugprone-exception-escape)
public:
    // Handles single values: a class becomes an object with its tag first, and numbers, flags and
    // enums go out as they are. Lists and shared records have overloads of their own below.
    template <class T>
    static Json Value(const T& value) {
        if constexpr (std::is_class_v<T>) {
            Writer writer;
            writer.object_[kTypeKey] = fmt::format("{}{}, {}", kNamespace, ClassName<T>(), kModule);
            // Keys takes a reference that is not const, so it is given a copy.
            T copy = value;
            Keys(copy, writer);
            return std::move(writer.object_);
        } else {
            return value;
        }
    }
    template <class T>
    static Json Value(const std::vector<T>& list) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        Json values = Json::array();
        for (const T& element : list) values.push_back(Value(element));
        Json object = {{kTypeKey, fmt::format("List, {}", kModule)}};
        object[kValuesKey] = std::move(values);
        return object;
    }
    // An empty pointer matches no class in Any and is written as null, so an empty cell still
    // holds its column.
    template <class Base>
    static Json Value(const std::shared_ptr<const Base>& record) {
        return Any(record.get(), ClassesOf<Base>{});
    }
    // Tries every class, and a later match replaces an earlier one; a class that derives from
    // another in the list must therefore stand after it. A record of no listed class is written as
    // null.
    template <class Base, class... Classes>
    static Json Any(const Base* record, ClassList<Classes...>) {
        Json json;
        const auto writeIfOfClass = [&json](const auto* exact) {
            if (exact) json = Value(*exact);
        };
        (writeIfOfClass(dynamic_cast<const Classes*>(record)), ...);
        return json;
    }

    void operator()(const char* name, const auto& field) { object_[name] = Value(field); }

private:
    Json object_;
};

// "Corvalis.BlockerTileInfo, Quorble" gives "BlockerTileInfo"; a tag without a comma is used
// whole. Another namespace gives an empty name, which matches no class. The result points into the
// tag's own text, so that text must outlive it.
std::string_view TaggedClass(std::string_view tag) {
    tag = tag.substr(0, tag.find(','));
    return tag.starts_with(kNamespace) ? tag.substr(kNamespace.size()) : std::string_view{};
}

/// Whether a value names something that a level can hold.
template <class Enum>
bool IsPlayable(Enum kind) {
    // These two values have names but cannot stand in a level. ColorBubbleType::NONE is let
    // through, because AvailableColors may hold it; a colour bubble refuses it in its own Check.
    if constexpr (std::same_as<Enum, CoverType>) {
        if (kind == CoverType::MAX) return false;
    } else if constexpr (std::same_as<Enum, BlockerBubbleType>) {
        if (kind == BlockerBubbleType::None) return false;
    }
    return !EnumName(kind).empty();
}

// A row cannot be judged alone: the width it needs depends on the level's Columns and its place,
// so the level's Check does it.
void Check(const LevelRow&, const Data&) {}

/// A goal that asks for less than nothing would be met before the first shot.
template <std::derived_from<LevelGoal> Goal>
void Check(const Goal& goal, const Data& data) {
    if constexpr (requires { goal.Amount; }) {
        if (goal.Amount < 0) data.Fail(fmt::format("Amount is {}, and must be 0 or more", goal.Amount));
    }
}
// The fallback for tiles without rules. Overload resolution prefers the nearest base, so covered
// tiles reach the check of their cover instead.
void Check(const TileInfo&, const Data&) {}

void Check(const CoveredTileInfo& tile, const Data& data) {
    // The number matters only under a Counter cover; with other covers any value passes.
    if (tile.CoverType == CoverType::Counter && (tile.counterNum < 0 || tile.counterNum > kMaxCounter))
        data.Fail(fmt::format("a counter shows 0 to {}, not {}", kMaxCounter, tile.counterNum));
}

void Check(const BubbleTileInfo& tile, const Data& data) {
    if (tile.Type == ColorBubbleType::NONE) data.Fail("a colour bubble needs a colour");
    // Only one overload runs for each object, so the rules of the base must be called explicitly.
    Check(static_cast<const CoveredTileInfo&>(tile), data);
}

void Check(const CollectBubblesGoal& goal, const Data& data) {
    if (ColorBubbleTypeUtill::isTwoColor(goal.Type)) data.Fail("only a single colour can be collected");
    // The explicit template argument selects the general goal check for Amount. A plain call would
    // choose this overload again and never end.
    Check<CollectBubblesGoal>(goal, data);
}

void CheckRange(const Data& level, std::string_view name, int value, int min, int max) {
    if (value < min || value > max)
        level.Fail(fmt::format("{} is {}, and must be from {} to {}", name, value, min, max));
}

void Check(const LevelInfo& level, const Data& data) {
    CheckRange(data, "Number", level.Number, 0, kHighestNumber);
    CheckRange(data, "Rows", level.Rows, 1, kMaxRows);
    CheckRange(data, "Columns", level.Columns, kMinColumns, kMaxColumns);
    // 0 takes the usual number.
    if (level.ShowRow != 0) CheckRange(data, "ShowRow", level.ShowRow, kFewestShownRows, kMostShownRows);
    // 0 takes the level table's shots, which Read checks.
    CheckRange(data, "NumBubbles", level.NumBubbles, 0, kMaxShots);
    // This must come before the loop, which indexes Tiles up to Rows. Surplus rows and cells are
    // accepted.
    if (std::ssize(level.Tiles) < level.Rows)
        data.Fail(fmt::format("Tiles has {} rows, but Rows is {}", level.Tiles.size(), level.Rows));
    // With 11 columns, row 0 needs 11 cells and row 1 needs 10.
    for (int row = 0; row < level.Rows; ++row) {
        const auto cells = std::ssize(level.Tiles[row].Tiles);
        if (cells < level.RowWidth(row))
            data["Tiles"].Fail(
                fmt::format("row {} has {} cells, and needs {}", row, cells, level.RowWidth(row)));
    }
    if (std::ssize(level.AvailableColors) > LevelInfo::kMostAvailableColors)
        data.Fail(fmt::format("AvailableColors has {} entries, and may have {}", level.AvailableColors.size(),
                              LevelInfo::kMostAvailableColors));
    // Without colours the launcher takes those on the board, but a random cell has nothing to take.
    const bool namesAColor =
        std::ranges::count(level.AvailableColors, ColorBubbleType::NONE) < std::ssize(level.AvailableColors);
    const auto isRandom = [](const TileInfo* tile) {
        return dynamic_cast<const RandomBubbleTileInfo*>(tile);
    };
    // An empty list (0 < 0) and a list of nothing but NONE (2 < 2 for two entries) both count as
    // naming no colour. Random cells below the first `Rows` rows are not considered.
    if (!namesAColor && std::ranges::any_of(level.AllTiles(), isRandom))
        data.Fail("AvailableColors names no colour, and the random cells need one");
    // The upper bound leaves out NONE, and -1 stays allowed as the mark for any single colour.
    for (const int color : level.ReserveColorBubType)
        CheckRange(data, "a colour of ReserveColorBubType", color, -1,
                   static_cast<int>(ColorBubbleType::NONE) - 1);
    if (level.Goals.empty()) data.Fail("Goals names no goal");
    // Reader keeps a null element as an empty pointer. Among Tiles that means an empty cell, but a
    // goal must exist.
    if (std::ranges::count(level.Goals, nullptr) > 0) data["Goals"].Fail("a goal is null");
}

// Mirrors Writer: the static Value functions choose by type, and a Reader object stands for one
// JSON object while Keys visits its fields.
class Reader {
public:
    template <class T>
    static void Value(T& value, const Data& data) {
        if constexpr (std::same_as<T, bool>) {
            value = data.AsBool();
        } else if constexpr (std::same_as<T, int>) {
            value = data.AsInt();
        } else if constexpr (std::is_enum_v<T>) {
            // The number is cast first and judged afterwards, so an unknown one never leaves this
            // branch.
            value = static_cast<T>(data.AsInt());
            if (!IsPlayable(value)) data.Fail(fmt::format("unknown {} {}", ClassName<T>(), data.AsInt()));
        } else {
            if (!data.IsObject()) data.Fail(fmt::format("expected a {}", ClassName<T>()));
            Reader reader(data);
            Keys(value, reader);
            // The Check is picked by the static type T, which is the record's exact class because
            // Make calls this with the type it created.
            Check(value, data);
        }
    }
    template <class T>
    static void Value(std::vector<T>& list, const Data& data) {
        // Null leaves the list as it was. Otherwise both a bare array and the wrapped form with
        // "$values" are accepted.
        if (data.IsNull()) return;
        for (const Data& element : (data.IsArray() ? data : data[kValuesKey]).Elements())
            Value(list.emplace_back(), element);
    }
    template <class Base>
    static void Value(std::shared_ptr<const Base>& record, const Data& data) {
        if (!data.IsNull()) record = Any<Base>(data, ClassesOf<Base>{});
    }

    void operator()(const char* name, auto& field) {
        // An absent key leaves the member's default: without "ShowRow" the field stays 0, and Read
        // later makes it 10. Keys that no Keys overload names are ignored.
        if (const std::optional<Data> member = object_.Find(name)) Value(field, *member);
    }

private:
    explicit Reader(const Data& object) : object_(object) {}

    template <class Base, class... Classes>
    static std::shared_ptr<const Base> Any(const Data& data, ClassList<Classes...>) {
        // The tag is required. The fold below stops at the first matching name, so only that class
        // is constructed.
        const std::string& tag = data[kTypeKey].AsString();
        std::shared_ptr<const Base> record;
        // The first class that the tag names makes the record.
        // NOLINTNEXTLINE(bugprone-assignment-in-if-condition)
        if (((TaggedClass(tag) == ClassName<Classes>() && (record = Make<Classes>(data))) || ...))
            return record;
        data.Fail(fmt::format("unknown kind \"{}\"", tag));
    }
    template <class T>
    static std::shared_ptr<T> Make(const Data& data) {
        // The record is filled while it is still mutable; callers receive it as a pointer to
        // const.
        auto record = std::make_shared<T>();
        Value(*record, data);
        return record;
    }

    Data object_;
};

}  // namespace

// The level is parsed, filled and checked before the table is asked, so `tableShots` gets a Number
// already within range. It is asked only when NumBubbles is 0, and the level then keeps that 0;
// the table's count is not copied in.
LevelInfo Read(const std::string& fileName, std::string_view text,
               const std::function<int(int)>& tableShots) {
    const Document document = Document::Parse(fileName, text);
    LevelInfo level;
    Reader::Value(level, document.Root());
    if (level.NumBubbles == 0 && (!tableShots || tableShots(level.Number) <= 0))
        document.Root().Fail("NumBubbles is 0, and the level table gives the level no bubbleCount");
    // Done after the checks, which accept 0 as a request for the usual number of rows, 10.
    if (level.ShowRow == 0) level.ShowRow = LevelInfo::kDefaultShowRow;
    return level;
}

std::string Write(const LevelInfo& level, bool indented) {
    // An indent of 2 spreads the text over lines, and -1 puts it all on one.
    return Writer::Value(level).dump(indented ? 2 : -1);
}

// Gives one tile's fields with a plain "kind", such as "BlockerTileInfo", in place of the tag. The
// tile must be of a class in TileClasses, or there is no tag to take the name from.
Json Fields(const TileInfo& tile) {
    Json fields = Writer::Any(&tile, TileClasses{});
    fields["kind"] = std::string(TaggedClass(fields[kTypeKey].get_ref<const std::string&>()));
    fields.erase(kTypeKey);
    return fields;
}

}  // namespace Corvalis::LevelJson
