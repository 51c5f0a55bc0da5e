/*
 * Turns the text map of a level into the JSON text of its level file. Compiler splits the map into
 * numbered lines of words, reads all rows of cells, then all settings, fills in what was left out
 * and joins the pieces. Rows and goals are kept as finished JSON text, while the parsed cells stay
 * beside them for counting and for the default colours. Mistakes are thrown as Error from deep
 * inside and get their file and line on the way out through At. Compile returns the text, and Read
 * runs the same steps but returns the cells and colours.
 */
#include "levelc/LevelMap.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "board/levels/LevelJson.h"
#include "board/levels/LevelLimits.h"
#include "levelc/MapCell.h"

namespace LevelMap {

namespace {

using Words = std::span<const std::string>;

constexpr char kCommentMark = ';';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What a "?" in the script line becomes in the level file.
constexpr int kAnyColor = -1;
constexpr int kMostShots = 999;
constexpr int kMostPoints = 9'999'999;
constexpr size_t kMostColumns = 32;

// Links the word that a map uses for a booster to the field that switches it in the level file.
struct BoosterSwitch {
    std::string_view word;
    std::string_view key;
};
constexpr std::array<BoosterSwitch, 5> kBoosters{{{"bomb", "IsCircleBombAvailable"},
                                                  {"nuke", "IsNukeBombAvailable"},
                                                  {"line", "IsHorizontalBombAvailable"},
                                                  {"rocket", "IsFireBallBombAvailable"},
                                                  {"undo", "IsUndoAvailable"}}};

// The elements must already be JSON text or numbers, for nothing is quoted here. The doubled
// braces are how fmt writes a single one.
template <class List>
std::string JsonList(const List& elements) {
    return fmt::format(R"({{"$type":"List, Quorble","$values":[{}]}})", fmt::join(elements, ","));
}

// The whole word has to be the number: "12x" and "+5" are refused, and a number too large for an
// int gets the same message as one outside the range.
int Number(const std::string& word, int min, int max) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || number < min || number > max)
        throw Error(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return number;
}

int Color(const std::string& word) {
    const std::optional<ColorBubbleType> color = ColorOf(word);
    if (!color) throw Error(fmt::format("\"{}\" is not a colour; the letters are B G P S R Y", word));
    return static_cast<int>(*color);
}

// ColorOf also takes mixed colours of two letters, such as BG, so the length is checked first.
int SingleColor(const std::string& word) {
    if (word.size() != 1) throw Error(fmt::format("\"{}\" is not a single colour", word));
    return Color(word);
}

void ExpectForm(bool isRight, std::string_view form) {
    if (!isRight) throw Error(fmt::format("expected: {}", form));
}

/// No cell is a word of four small letters or more.
bool IsSetting(const std::string& word) {
    return word.size() >= 4 &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

// Serves for one map only: rows, goals and settings pile up in its fields, and a second Run would
// add to those of the first.
class Compiler {
public:
    explicit Compiler(const Options& options) : options_(options) {}

    std::string Run(std::string_view map) {
        // Some editors begin a text with the mark of its encoding.
        if (map.starts_with(kByteOrderMark)) map.remove_prefix(kByteOrderMark.size());
        const std::vector<Line> lines = SplitIntoLines(map);
        // The rows come first, since goals are checked against them.
        for (const Line& line : lines) {
            // The first word alone decides what a line is. It is there for every line, since
            // SplitIntoLines drops those without words.
            if (!IsSetting(line.words[0])) At(line.number, [&] { ReadRow(line.words); });
        }
        for (const Line& line : lines) {
            if (IsSetting(line.words[0]))
                At(line.number, [&] { ReadSetting(line.words[0], Words(line.words).subspan(1)); });
        }
        At(1, [this] { Complete(); });
        return ToJson();
    }

    // Means something only after Run, which fills the cells and, where the map names no colours,
    // works them out.
    Board GetBoard() const {
        Board board{cells_, {}};
        for (const int color : colors_) board.colors.push_back(static_cast<ColorBubbleType>(color));
        return board;
    }

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };

    // Cuts comments off and splits at white space, which also removes the carriage return of a
    // Windows line end. Lines left without words are dropped but still counted, so the numbers in
    // errors match those in an editor.
    static std::vector<Line> SplitIntoLines(std::string_view map) {
        std::vector<Line> lines;
        std::istringstream text{std::string(map)};
        int number = 0;
        for (std::string line; ++number, std::getline(text, line);) {
            std::istringstream words(line.substr(0, line.find(kCommentMark)));
            lines.push_back({number, {std::istream_iterator<std::string>(words), {}}});
            if (lines.back().words.empty()) lines.pop_back();
        }
        return lines;
    }

    // Puts the position before the message, as in "map:3: ...". Other kinds of exception pass
    // through unchanged.
    void At(int line, const std::function<void()>& step) const {
        try {
            step();
        } catch (const Error& error) {
            throw Error(fmt::format("{}:{}: {}", options_.fileName, line, error.what()));
        }
    }

    void ReadRow(Words words) {
        if (rows_.size() >= static_cast<size_t>(Corvalis::LevelJson::kMaxRows))
            throw Error(fmt::format("the map has more than {} rows", Corvalis::LevelJson::kMaxRows));
        if (rows_.empty()) columns_ = words.size();
        if (columns_ < 2 || columns_ > kMostColumns)
            throw Error(fmt::format("the top row needs 2 to {} cells", kMostColumns));
        // Odd rows are one cell shorter than even ones: with a top row of 11, the rows take 11,
        // 10, 11, 10 and so on. That is why the top row needs at least 2 cells; with one, the next
        // row would be empty.
        const size_t width = columns_ - rows_.size() % 2;
        if (words.size() != width)
            throw Error(fmt::format("row {} has {} cells, and needs {}", rows_.size(), words.size(), width));
        // Each cell is stored in cells_ for the goals and at the same time turned into the JSON of
        // its row.
        std::vector<std::string> tiles;
        for (const std::string& word : words)
            tiles.push_back(cells_.emplace_back(MapCell::Parse(word)).ToJson());
        rows_.push_back(TaggedObject("LevelRow", R"("Tiles":)" + JsonList(tiles)));
    }

    // Every name is noted in stated_, both to catch repeats and for the check of shipped levels in
    // Complete. Only goal may be repeated, and each use adds a goal.
    void ReadSetting(const std::string& name, Words values) {
        if (!stated_.insert(name).second && name != "goal")
            throw Error(fmt::format("\"{}\" is given twice", name));
        if (name == "shots") {
            ExpectForm(values.size() == 1, "shots NUMBER");
            shots_ = Number(values[0], 1, kMostShots);
        } else if (name == "show") {
            ExpectForm(values.size() == 1, "show ROWS");
            shownRows_ = Number(values[0], kFewestShownRows, kMostShownRows);
        } else if (name == "stars") {
            ExpectForm(values.size() == stars_.size(), "stars ONE TWO THREE");
            // Each score must be higher than the one before: after 1000 the second has to be at
            // least 1001, so "1000 1000 3000" is refused.
            for (size_t i = 0; i < stars_.size(); ++i)
                stars_[i] = Number(values[i], i ? stars_[i - 1] + 1 : 1, kMostPoints);
        } else if (name == "colors") {
            // A line without any colours leaves the list empty, and Complete then takes the
            // colours from the cells as if the line were not there.
            std::ranges::transform(values, std::back_inserter(colors_), Color);
        } else if (name == "script") {
            for (const std::string& word : values) script_.push_back(word == "?" ? kAnyColor : Color(word));
        } else if (name == "boosters") {
            ReadBoosters(values);
        } else if (name == "goal") {
            ExpectForm(!values.empty(), "goal KIND ...");
            goals_.push_back(ReadGoal(values[0], values.subspan(1)));
        } else {
            throw Error(fmt::format("unknown setting \"{}\"", name));
        }
    }

    void ReadBoosters(Words names) {
        // The set exists from here on even if it is empty, and then no booster is offered. The
        // word none goes in too, but matches no switch in kBoosters.
        offered_.emplace(names.begin(), names.end());
        for (const std::string& name : names) {
            const bool isKnown = std::ranges::count(kBoosters, name, &BoosterSwitch::word) > 0;
            ExpectForm(isKnown || name == "none", "boosters none, or any of: bomb nuke line rocket undo");
        }
    }

    // std::function also takes a pointer to a data member, which is how ReadGoal passes
    // &MapCell::holdsFriend.
    int Count(const std::function<bool(const MapCell&)>& counts) const {
        return static_cast<int>(std::ranges::count_if(cells_, counts));
    }

    /// The amount that a goal asks for: all that the map holds, unless it says otherwise.
    static int Amount(Words values, int onMap, std::string_view what, bool canGrow = false) {
        ExpectForm(values.size() <= 1, "one amount at most");
        // With 5 on the map, no value gives 5, a value of 3 gives 3, and 6 is an error unless the
        // number can grow. With none on the map the amount is 1, so the goal is refused rather
        // than met from the start.
        const int amount = values.empty() ? std::max(onMap, 1) : Number(values[0], 1, kMostPoints);
        if (amount > onMap && !canGrow)
            throw Error(fmt::format("the goal asks for {} {}, but the map holds {}", amount, what, onMap));
        return amount;
    }

    // Each kind is tried together with its number of values. Anything that fits none, such as
    // color with one value, falls through to the last check and gets the list of all forms.
    std::string ReadGoal(const std::string& kind, Words values) const {
        if (kind == "clear" && values.empty()) return TaggedObject("ClearAllBubbleGoal", "");
        if (kind == "friends") {
            const int amount = Amount(values, Count(&MapCell::holdsFriend), kind);
            return TaggedObject("CollectCollectablesGoal", fmt::format(R"("Amount":{})", amount));
        }
        if (kind == "leaves") {
            const int leaves = Count([](const MapCell& cell) { return IsLeaf(cell.cover); });
            // One beetle anywhere on the map lets the goal ask for more leaves than the map holds
            // at the start.
            const bool canGrow =
                Count([](const MapCell& cell) { return cell.cover == CoverType::Beetle; }) > 0;
            return TaggedObject("CollectLeavesGoal",
                                fmt::format(R"("Amount":{})", Amount(values, leaves, kind, canGrow)));
        }
        if (kind == "blockers" && !values.empty()) return ReadBlockerGoal(values[0], values.subspan(1));
        // The amount is not compared with the map here, nor for random below; it only has to lie
        // between 1 and kMostPoints.
        if (kind == "color" && values.size() == 2) {
            return TaggedObject("CollectBubblesGoal",
                                fmt::format(R"("Type":{},"Amount":{})", SingleColor(values[0]),
                                            Number(values[1], 1, kMostPoints)));
        }
        ExpectForm(
            kind == "random" && values.size() == 3,
            "goal clear | friends [N] | leaves [N] | blockers CELL [N] | color COLOUR N | random K COLOUR N");
        // The map counts the rules from 1 and the level file from 0, as for random cells: rule 3
        // is written as 2.
        const int rule = Number(values[0], 1, static_cast<int>(RandomBubbleType::FullRandom)) - 1;
        return TaggedObject("CollectRandomBubblesGoal",
                            fmt::format(R"("Type":{},"ConcreteType":{},"Amount":{})", rule, Color(values[1]),
                                        Number(values[2], 1, kMostPoints)));
    }

    std::string ReadBlockerGoal(const std::string& symbol, Words amount) const {
        const MapCell wanted = MapCell::Parse(symbol);
        const auto* type = std::get_if<BlockerBubbleType>(&wanted.kind);
        if (!type) throw Error(fmt::format("\"{}\" is not a blocker", symbol));
        // Only the kind is compared, so covers and the open or closed state make no difference: a
        // goal for q counts the Q cells too.
        const int onMap = Count([&](const MapCell& cell) { return cell.kind == wanted.kind; });
        return TaggedObject("CollectBlockersGoal",
                            fmt::format(R"("Type":{},"Amount":{})", static_cast<int>(*type),
                                        Amount(amount, onMap, EnumName(*type))));
    }

    /// Fills in what the map leaves unsaid.
    void Complete() {
        if (rows_.empty()) throw Error("the map has no rows");
        // Applies to shipped levels only. A sketch keeps the defaults of the fields and gets the
        // goal to clear the board.
        for (const char* needed : {"shots", "stars", "goal"}) {
            if (options_.isShipped && !stated_.contains(needed))
                throw Error(fmt::format("\"{}\" is missing", needed));
        }
        if (goals_.empty()) goals_.push_back(ReadGoal("clear", {}));
        if (!colors_.empty()) return;
        // Collects each colour once, in the order in which the cells first show it. Random cells
        // name no colour of their own, so a map with one of them has to state its colours.
        for (const MapCell& cell : cells_) {
            if (std::holds_alternative<RandomBubbleType>(cell.kind))
                throw Error("random cells need a \"colors\" line");
            const auto* color = std::get_if<ColorBubbleType>(&cell.kind);
            if (color && std::ranges::count(colors_, static_cast<int>(*color)) == 0)
                colors_.push_back(static_cast<int>(*color));
        }
        if (colors_.empty()) throw Error("a map without colour bubbles needs a \"colors\" line");
    }

    // Expects Complete to have run, so that goals and colours are not empty. The columns are those
    // of the top row, the widest.
    std::string ToJson() const {
        std::string fields = fmt::format(
            R"("Number":{},"Rows":{},"Columns":{},"ShowRow":{},"isEvenLineSameCount":false,"NumBubbles":{},)"
            R"("Star1Score":{},"Star2Score":{},"Star3Score":{},"Tiles":{},"AvailableColors":{},"Goals":{},)",
            options_.number, rows_.size(), columns_, shownRows_, shots_, stars_[0], stars_[1], stars_[2],
            JsonList(rows_), JsonList(colors_), JsonList(goals_));
        for (const auto& [word, key] : kBoosters)
            fields += fmt::format(R"("{}":{},)", key, !offered_ || offered_->contains(std::string(word)));
        return TaggedObject("LevelInfo", fields + R"("ReserveColorBubType":)" + JsonList(script_));
    }

    // Only a reference, so the options must outlive the Compiler. Compile and Read keep it within
    // one call, which covers the default argument as well.
    const Options& options_;
    std::set<std::string> stated_;
    size_t columns_ = 0;
    std::vector<MapCell> cells_;
    std::vector<std::string> rows_;
    std::vector<std::string> goals_;
    // Stands when a sketch gives no shots line, as the values of shownRows_ and stars_ do for
    // theirs. A shipped level may leave out only the shown rows.
    int shots_ = 30;
    int shownRows_ = 10;
    std::array<int, 3> stars_{1000, 2000, 3000};
    std::vector<int> colors_;
    std::vector<int> script_;
    /// Unset, every booster is offered.
    std::optional<std::set<std::string>> offered_;
};

}  // namespace

std::string Compile(std::string_view map, const Options& options) {
    return Compiler(options).Run(map);
}

// Runs the full compilation for its checks and its side effects on the Compiler, and drops the
// text.
Board Read(std::string_view map, const Options& options) {
    Compiler compiler(options);
    compiler.Run(map);
    return compiler.GetBoard();
}

}  // namespace LevelMap
