/*
 * Turns a level number into a LevelInfo, and keeps the drawn colour order in the preferences. The
 * number picks a shelf, which gives both the bundle searched for downloaded text and the folder of
 * the built-in copy. From either source the text goes through LevelJson::Read and then Prepared,
 * so each successful load replaces the stored colour order. Refused text throws before Prepared
 * runs and leaves the stored order as it was.
 */
#include "board/levels/FileUtils.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/content/ResourceDB.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "board/grid/ListShuffle.h"
#include "board/levels/LevelJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/log/Qel.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Preferences.h"

namespace Corvalis {

namespace {

constexpr std::string_view kColorCountKey = "num_available_colors";
constexpr std::string_view kEnding = ".json";

// A place where levels are kept. The same level name is looked up in the bundle as it is and in
// the folder through PathOf, so level 7 is "7" in the one and "JsnLevels/7" in the other.
struct Shelf {
    const char* bundle;
    std::string_view folder;

    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", folder, name); }
};
constexpr Shelf kLevels{BundleName::kLevels, "JsnLevels"};
constexpr Shelf kSpecialStages{BundleName::kTables, "etc/JsnEventLevels"};

const Shelf& ShelfOf(int levelNum) {
    return levelNum >= LevelInfo::kFirstSpecialStage ? kSpecialStages : kLevels;
}

std::string MissingMessage(const std::string& path) {
    return "Can`t load file ! " + path;
}

std::optional<std::string> ReadBuiltIn(const std::string& path) {
    std::optional<std::string> text = Resources::Read(path + std::string(kEnding));
    if (!text) Qel::LogError(MissingMessage(path));
    return text;
}

std::shared_ptr<LevelInfo> ParseOrReport(const std::string& path, const std::optional<std::string>& text,
                                         std::string* problem) {
    // Missing text is the reason assumed until parsing gives a better one. It is not logged here,
    // because ReadBuiltIn has already done so.
    std::string trouble = MissingMessage(path);
    try {
        if (text) return FileUtils::parseJsonLevel(path + std::string(kEnding), *text, FileUtils::TableShots);
    } catch (const DataError& error) {
        trouble = error.what();
        Log::Error(trouble);
    }
    // `problem` is written only on failure; after a success it keeps whatever the caller had in
    // it.
    if (problem) *problem = trouble;
    return nullptr;
}

/// Draws the order of the level's colours for its random cells.
std::shared_ptr<LevelInfo> Prepared(LevelInfo read) {
    auto level = std::make_shared<LevelInfo>(std::move(read));
    // A copy is shuffled, so AvailableColors itself keeps the order of the file.
    std::vector<ColorBubbleType> colors = level->AvailableColors;
    ListShuffle::Shuffle(colors);
    ColorOrder::Store(colors);
    return level;
}

std::string ColorKey(int index) {
    return fmt::format("available_colors_{0}", index);
}

}  // namespace

// Tries the downloaded text, then the built-in one. A DataError from the first is logged and
// remembered, not passed on. If the built-in copy exists but is refused too, `problem` tells of
// the built-in copy.
std::shared_ptr<LevelInfo> FileUtils::LoadJsonLevel(int levelNum, std::string* problem) {
    const Shelf& shelf = ShelfOf(levelNum);
    const std::string name = std::to_string(levelNum);
    // A downloaded level that is refused gives way to the one that came with the game.
    std::optional<std::string> refusal;
    if (const auto downloaded = ResourceDB::GetTextData(name, shelf.bundle)) {
        try {
            const std::string source = fmt::format("Level {} of the bundle {}", name, shelf.bundle);
            // Progress and stars are kept under the record's number, so it must be the one asked for.
            LevelInfo level = LevelJson::Read(source, downloaded->text, FileUtils::TableShots);
            if (level.Number != levelNum)
                throw DataError(
                    fmt::format("{}: Number is {}, and must be {}", source, level.Number, levelNum));
            return Prepared(std::move(level));
        } catch (const DataError& error) {
            Log::Error(fmt::format("{}; the built-in level is played", error.what()));
            refusal = error.what();
        }
    }
    const std::string path = shelf.PathOf(name);
    const std::optional<std::string> builtIn = ReadBuiltIn(path);
    // Without a built-in copy, what was wrong with the downloaded one is the reason.
    if (!builtIn && refusal) {
        if (problem) *problem = *refusal;
        return nullptr;
    }
    return ParseOrReport(path, builtIn, problem);
}

// A level without a row and a negative count both come out as 0, which LevelJson::Read takes to
// mean that the table gives no shots.
int FileUtils::TableShots(int levelNum) {
    const LevelBasic* row = levelNum >= LevelInfo::kFirstSpecialStage
                                ? EventLevelBasicInfoMgr::Get()->GetInfo(levelNum)
                                : LevelBasicInfoMgr::Get()->GetInfo_(levelNum);
    return row ? std::max(row->bubbleCount, 0) : 0;
}

// The text is handed over unparsed, so a downloaded copy is returned here even if LoadJsonLevel
// would refuse it.
std::optional<std::string> FileUtils::LoadJsonTextLevel(int levelNum) {
    const std::string name = std::to_string(levelNum);
    const auto downloaded = ResourceDB::GetTextData(name, ShelfOf(levelNum).bundle);
    return downloaded ? downloaded->text : ReadBuiltIn(ShelfOf(levelNum).PathOf(name));
}

// Without `tableShots`, a level whose NumBubbles is 0 is refused, since nothing else can supply
// its shots.
std::shared_ptr<LevelInfo> FileUtils::parseJsonLevel(const std::string& fileName, std::string_view text,
                                                     const std::function<int(int)>& tableShots) {
    return Prepared(LevelJson::Read(fileName, text, tableShots));
}

std::optional<std::string> FileUtils::LoadLocalJsonTextAsset(int levelNum) {
    return LoadLocalJsonTextAsset(std::to_string(levelNum));
}

std::optional<std::string> FileUtils::LoadLocalJsonTextAsset(std::string_view level) {
    return ReadBuiltIn(kLevels.PathOf(level));
}

std::shared_ptr<LevelInfo> FileUtils::LoadLevel(int levelNum) {
    const std::string path = fmt::format("Levels/{0}", levelNum);
    return ParseOrReport(path, ReadBuiltIn(path), nullptr);
}

bool FileUtils::FileExists(std::string_view path) {
    return Resources::Find(fmt::format("{}{}", path, kEnding)).has_value();
}

void LevelInfo::SaveToJson() const {
    SaveToJson(std::to_string(Number));
}

// Level 7 goes to "/Corvalis/Resources/JsnLevels/7.json", the folder and ending that the built-in
// reader uses for ordinary levels.
void LevelInfo::SaveToJson(const std::string& name) const {
    Qel_Utill::SaveText(fmt::format("/Corvalis/Resources/{}{}", kLevels.PathOf(name), kEnding),
                        LevelJson::Write(*this));
}

bool ColorOrder::IsStored() {
    return Preferences::HasKey(kColorCountKey);
}

void ColorOrder::Store(const std::vector<ColorBubbleType>& colors) {
    // The old keys go first: when 3 colours replace 5, the entries with index 3 and 4 would
    // otherwise stay behind. An empty list still stores a count of 0, so IsStored is true and Read
    // gives an empty list, not null.
    Forget();
    Preferences::SetInt(kColorCountKey, static_cast<int>(colors.size()));
    for (int i = 0; i < std::ssize(colors); ++i)
        Preferences::SetInt(ColorKey(i), static_cast<int>(colors[i]));
}

std::optional<std::vector<ColorBubbleType>> ColorOrder::Read() {
    if (!IsStored()) return std::nullopt;
    // A count of another type reads as -1, and is refused as damage.
    const int count = Preferences::GetInt(kColorCountKey, -1);
    if (count < 0 || count > LevelInfo::kMostAvailableColors) {
        Log::Warning(fmt::format("{} is {}, and must be from 0 to {}", kColorCountKey, count,
                                 LevelInfo::kMostAvailableColors));
        return std::nullopt;
    }
    std::vector<ColorBubbleType> colors;
    for (int i = 0; i < count; ++i) {
        const int color = Preferences::GetInt(ColorKey(i), -1);
        // A missing entry reads as -1 and is refused like a damaged one. NONE itself passes, since
        // a level's AvailableColors may contain it. One bad entry discards the whole order.
        if (color < 0 || color > static_cast<int>(ColorBubbleType::NONE)) {
            Log::Warning(fmt::format("{} is {}, which is no colour", ColorKey(i), color));
            return std::nullopt;
        }
        colors.push_back(ColorBubbleType{color});
    }
    return colors;
}

void ColorOrder::Forget() {
    // The stored count may be damaged, so it is clamped: a count of 5000 deletes at most 100
    // entries, and a negative one deletes none.
    const int count = std::clamp(Preferences::GetInt(kColorCountKey), 0, LevelInfo::kMostAvailableColors);
    for (int i = 0; i < count; ++i) Preferences::DeleteKey(ColorKey(i));
    Preferences::DeleteKey(kColorCountKey);
}

}  // namespace Corvalis
