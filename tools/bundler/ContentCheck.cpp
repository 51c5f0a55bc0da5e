/*
 * Reads the text files of a content folder with the game's own record types, so that data the game
 * would refuse throws here. CheckBundles collects the files in path order, builds the two tables
 * of shots, and then reads each level with the shots from its table and each known table through
 * its entry in kTables. What is read is thrown away, apart from a level's number and the shots;
 * the exceptions are the result. Files that are neither a level nor a known table are passed over.
 */
#include "bundler/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string>

#include "backend/content/BundleControls.h"
#include "backend/records/RecordJson.h"
#include "backend/tables/GameInfoInAssetMgr.h"
#include "backend/tables/LevelBasicInfo.h"
#include "board/levels/LevelJson.h"
#include "engine/core/Resources.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "liveops/daily/DailyBonusMgr.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/rewards/GiftBoxInfoMgr.h"
#include "liveops/wheels/WheelTables.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;
using Corvalis::LevelInfo;

namespace {

/// The endings of the files that the game reads as text.
constexpr std::string_view kTextEndings[] = {".json", ".txt", ".html", ".csv", ".xml", ".bytes"};
constexpr std::string_view kLevelTable = "LevelBasicInfo";
constexpr std::string_view kSpecialStageTable = "EventLevelBasicInfo";

// Pairs a table's name with a function that reads it as the right type, so that tables of
// unrelated types fit into one array.
struct TableReader {
    std::string_view name;
    void (*read)(const Data& table);
};

// The converted table is dropped at once; the call matters only for what it throws.
template <class Table>
void Read(const Data& table) {
    table.As<Table>();
}

// Takes the name and the row type from the manager itself, so the check follows when the manager's
// data changes its type.
template <class Manager>
constexpr TableReader ReaderOf() {
    return {Manager::kTable, Read<typename decltype(Manager::data)::value_type>};
}

// A table that is not listed here is not checked at all. Both level tables share one record type
// and differ only by name.
constexpr TableReader kTables[] = {
    ReaderOf<RouletteMgr>(),
    ReaderOf<BubbleRouletteInfoMgr>(),
    ReaderOf<PremiumPassMgr>(),
    ReaderOf<DailyBonusMgr>(),
    ReaderOf<CollectItemInfoMgr>(),
    ReaderOf<GiftBoxInfoMgr>(),
    {"GameInf_InAsset", Read<GameInf_InAsset>},
    {kLevelTable, Read<LevelBasicInfo>},
    {kSpecialStageTable, Read<LevelBasicInfo>},
    {"TutorialPopInfo", Read<RowTable<Corvalis::tutorialInfo>>},
};

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char can have outside ASCII.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The name by which the game asks a bundle for the file: without folders, and up to the first ".".
std::string AssetName(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

// The whole name has to be a number: "12" and "0012" give 12, while "12a", "-3", an empty name and
// a number too large for an int give nothing.
std::optional<int> LevelNumber(std::string_view assetName) {
    int number = 0;
    const auto [end, error] = std::from_chars(assetName.begin(), assetName.end(), number);
    if (error != std::errc{} || end != assetName.end() || number < 0) return std::nullopt;
    return number;
}

/// A bundle's text files, by their path below the folder of bundles.
struct TextFile {
    std::string bundle;
    fs::path path;
    std::string text;
};

std::vector<TextFile> TextFilesOf(const fs::path& content) {
    std::vector<TextFile> files;
    // The set sorts the paths. A directory is walked in no fixed order, and without sorting, the
    // first error reported could differ from one machine to the next.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(content), {})) {
        const std::string ending = LowerCased(path.extension().string());
        if (!fs::is_regular_file(path) || std::ranges::count(kTextEndings, ending) == 0) continue;
        const fs::path relative = path.lexically_relative(content);
        // The first part of the relative path is the bundle: tables/x.json belongs to "tables".
        files.push_back({relative.begin()->string(), relative, Files::Read(path)});
    }
    return files;
}

/// The shots that a level table gives each level: the bundle's own table, or else the built-in one.
class TableShots {
public:
    // Starts from the built-in table and replaces its text as a whole when a file in the tables
    // bundle has the same name in any case. The first such file in path order wins. The origin
    // goes along so that an error names the text it came from.
    TableShots(const std::vector<TextFile>& files, std::string_view name) {
        std::optional<std::string> text = Resources::Read(fmt::format("etc/Data/{}.json", name));
        std::string origin = "the built-in " + std::string(name);
        for (const TextFile& file : files) {
            if (file.bundle == BundleName::kTables && LowerCased(AssetName(file.path)) == LowerCased(name)) {
                text = file.text;
                origin = file.path.string();
                break;
            }
        }
        if (!text) return;
        // emplace keeps the first row when a level is listed twice.
        for (const LevelBasic& row : RecordFromText<LevelBasicInfo>(origin, *text).info)
            shots_.emplace(row.lv, row.bubbleCount);
    }

    // A level without a row and a negative count both give 0.
    int Of(int level) const {
        const auto found = shots_.find(level);
        return found == shots_.end() ? 0 : std::max(found->second, 0);
    }

private:
    std::map<int, int> shots_;
};

/// The game asks for its tables by name, and a bundle finds them whatever their case.
const TableReader* TableNamed(std::string_view name) {
    const auto isIt = [&](const TableReader& table) { return LowerCased(table.name) == LowerCased(name); };
    const auto* found = std::ranges::find_if(kTables, isIt);
    return found == std::end(kTables) ? nullptr : found;
}

}  // namespace

void ContentCheck::ReadTable(std::string_view name, const Data& table) {
    if (const TableReader* reader = TableNamed(name)) reader->read(table);
}

void ContentCheck::CheckBundles(const fs::path& content) {
    // Both tables of shots are built before the loop, since a level may come ahead of its table in
    // path order.
    const std::vector<TextFile> files = TextFilesOf(content);
    const TableShots levelShots(files, kLevelTable);
    const TableShots specialStageShots(files, kSpecialStageTable);
    for (const TextFile& file : files) {
        const std::string name = AssetName(file.path);
        const std::optional<int> number = LevelNumber(name);
        // An empty optional compares as less than any number, so a name that is no number is never
        // a special stage.
        const bool isSpecialStage = number >= LevelInfo::kFirstSpecialStage;
        // In the levels bundle any numbered file is a level. In the tables bundle only numbers
        // from kFirstSpecialStage on are, and a lower number there is looked up as a table name
        // instead.
        if (file.bundle == BundleName::kLevels ? number.has_value()
                                               : file.bundle == BundleName::kTables && isSpecialStage) {
            const TableShots& table = isSpecialStage ? specialStageShots : levelShots;
            const LevelInfo level =
                Corvalis::LevelJson::Read(file.path, file.text, [&](int level) { return table.Of(level); });
            // The game keeps progress and stars under the level's own number, and refuses one filed under
            // another.
            if (level.Number != *number)
                throw DataError(fmt::format("{}: Number is {}, and must be {}", file.path.generic_string(),
                                            level.Number, *number));
        } else if (file.bundle == BundleName::kTables && TableNamed(name)) {
            // The text is parsed only once its name is known as a table, so other text files in
            // this bundle need not hold an object.
            ReadTable(name, ParseForeignObject(file.path, file.text).Root());
        }
    }
}
