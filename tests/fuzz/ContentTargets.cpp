// What a patch can bring: levels, tables, the control file and bundles.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/content/AssetTypes.h"
#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "backend/records/RecordJson.h"
#include "board/levels/LevelJson.h"
#include "bundler/ContentCheck.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Tour.h"
#include "levelc/LevelMap.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/storage/Files.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"

namespace fs = std::filesystem;
using namespace Corvalis;

namespace {

/// Not atomic, since waiting for the disk would slow the fuzzer down.
void Write(const fs::path& file, std::string_view contents) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

// Levels

constexpr int kShotsPerLevel = 4;
constexpr int kMostShotsToWaitFor = 100;
/// On a narrower board the view is so close that the bot's finger falls outside it.
constexpr int kFewestColumnsToAim = 6;
constexpr const char* kMaps[] = {
    "colors R B\ngoal friends\ngoal random 1 R 2\nscript R ?\n\nR r 1 ? B B R\n RB B3 ^R B R R",
    "goal blockers J\ngoal leaves\n\nJ Rl Q U R B B\n Bp { Ye R R B",
    "shots 2\ngoal color R 9\n\nR * > W G R R\n Rm + Gs G R R",
};

std::vector<std::string> LevelSeeds() {
    std::vector<std::string> seeds;
    for (const char* map : kMaps) seeds.push_back(Json::parse(LevelMap::Compile(map)).dump());
    return seeds;
}

void ReadLevel(const std::string& input) {
    LevelJson::Write(LevelJson::Read("The level", input));
}

void PlayLevel(const std::string& input) {
    const TemporaryFolder folder;
    Write(folder.Path() / "level.json", input);
    Driver driver(TourOptions(input));
    EnterLevelFile(driver, folder.Path() / "level.json");
    if (GameLogic::Inst->levelInfo->Columns < kFewestColumnsToAim) return;
    for (int shot = 0; shot < kShotsPerLevel && !GameLogic::Inst->IsDecided(); ++shot) {
        PlayOneShot(driver);
        AwaitTurn(driver);
    }
    // A win is celebrated by firing the shots that are left, one by one.
    if (PlayerBubbles::Inst->NumBubblesLeft() <= kMostShotsToWaitFor) driver.Settle();
}

// Tables. An input is one object, with a member for each table that the patch replaces.

constexpr std::string_view kTableFolder = "etc/Data/";

/// Every shipped table, whole.
std::vector<std::string> TableSeeds() {
    Json tables;
    for (const std::string& path : Resources::List(kTableFolder, ".json"))
        tables[path.substr(kTableFolder.size())] = Json::parse(*Resources::Read(path + ".json"));
    return {tables.dump()};
}

void ReadTables(const std::string& input) {
    const Document tables = ParseForeignObject("The tables", input);
    for (const auto& [name, table] : tables.Root().Members()) ContentCheck::ReadTable(name, table);
}

void PlayTables(const std::string& input) {
    const TemporaryFolder work;
    const fs::path bundle = work.Path() / "content" / BundleName::kTables;
    Write(bundle / "note.txt", "A bundle is never empty.");
    const Json tables = Json::parse(input);
    for (const auto& [name, table] : tables.items()) {
        if (Files::IsPlainName(name)) Write(bundle / (name + ".json"), table.dump());
    }
    PackBundles({work.Path() / "content", work.Path() / "site"});

    DriverOptions options = TourOptions(input);
    options.game.settings = {"hosting_base=" + (work.Path() / "site").string()};
    Driver driver(options);
    driver.WaitUntil(ResourceDB::IsLoadedAssets, "the patch");
    driver.Console("lv 30");
    driver.Console("ac 5000");
    Tour(driver);
}

// The control file and bundles

/// A hosting site with two small bundles.
struct Site {
    Site() {
        Write(work.Path() / "content/etc/BoxInfo.json", R"({"info": []})");
        Write(work.Path() / "content/etc/notes/Note.txt", "A note");
        Write(work.Path() / "content/extra/Picture.png", "\x89PNG\r\n\x1a\n");
        Write(work.Path() / "content/extra/Sound.wav", "RIFF");
        PackBundles({work.Path() / "content", work.Path(), {"extra"}});
    }

    static const Site& Get() {
        static const Site site;
        return site;
    }
    fs::path Area() const { return work.Path() / BundleControls::kArea; }
    fs::path File(const char* name) const { return (Area() += BundleControls::kFolder) / name; }

    TemporaryFolder work;
};

std::vector<std::string> ControlSeeds() {
    return {Files::Read(Site().File(BundleControls::kFileName))};
}

/// From a local site a patch runs to its end at once. The second one meets the cache of the first.
void ReadControlFile(const std::string& input) {
    Write(Site::Get().File(BundleControls::kFileName), input);
    for (int patch = 0; patch < 2; ++patch) {
        ResourceDB::ClearFlag();
        ResourceDB::Clear();
        ResourceDB::Download(Site::Get().Area());
        if (!ResourceDB::IsLoadedAssets()) throw DataError("The patch failed: " + ResourceDB::WwwError());
        ResourceDB::GetTextData("BoxInfo", BundleName::kTables);
    }
}

std::vector<std::string> BundleSeeds() {
    return {Files::Read(Site::Get().File("etc")), Files::Read(Site::Get().File("extra"))};
}

/// The bundle is taken to match its hash.
void ReadBundle(const std::string& input) {
    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = std::make_shared<AssetBundle>("bundle", input);
    } catch (const std::runtime_error& error) {
        throw DataError(error.what());
    }
    AssetBundleManager::Get()->AddBundle("bundle", bundle);
    for (const std::string& path : bundle->Paths()) {
        LoadAsset<TextAsset>(*bundle, path);
        LoadAsset<Texture>(*bundle, path);
        LoadAsset<Template>(*bundle, path);
        LoadAsset<AudioClip>(*bundle, path);
    }
}

}  // namespace

const FuzzTarget kLevelTarget{"level", LevelSeeds, ReadLevel, PlayLevel};
const FuzzTarget kTablesTarget{"tables", TableSeeds, ReadTables, PlayTables};
const FuzzTarget kControlTarget{"control", ControlSeeds, ReadControlFile};
const FuzzTarget kBundleTarget{"bundle", BundleSeeds, ReadBundle};
