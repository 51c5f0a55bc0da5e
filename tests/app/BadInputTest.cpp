// The smallest forms of what the fuzzer has found, and their kin.

#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "backend/records/RecordJson.h"
#include "backend/records/UserInfo.h"
#include "backend/tables/GameInfoInAssetMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "bundler/ContentCheck.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "fuzz/FuzzTarget.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "levelc/LevelMap.h"
#include "liveops/daily/DailyBonusMgr.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/rewards/GiftBoxInfoMgr.h"
#include "liveops/wheels/WheelTables.h"
#include "platform/Preferences.h"
#include "platform/codecs/Zip.h"
#include "platform/storage/Files.h"
#include "support/Bundles.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// The target's first seed, with a JSON merge patch applied.
std::string Changed(const FuzzTarget& target, const char* patch) {
    // In a merge patch a member replaces the one of the same name, null removes it, and an array
    // is replaced whole. The rest of the seed stays valid, so a refusal can only come from the
    // patch.
    Json input = Json::parse(target.Seeds().front());
    input.merge_patch(Json::parse(patch));
    return input.dump();
}

std::string LoginReply(const char* record, const char* configuration) {
    // The login travels as text inside the reply: it is dumped once here and again with the outer
    // object, so "data" holds a string and not an object.
    const Json login{{"userInfo", Json::parse(record)}, {"srvInfo", Json::parse(configuration)}};
    return Json{{"returnCode", 0}, {"data", login.dump()}}.dump();
}

// Refers to its target without owning it, so the target must outlive the case.
struct Case {
    const FuzzTarget& target;
    std::string input;
    /// Part of the refusal.
    std::string says{};
};

// Refusal gives an empty string for accepted input. Other tests patch these seeds, and their
// refusals would prove nothing if a seed were refused by itself.
TEST(BadInputTest, TheFuzzerStartsFromInputThatIsAccepted) {
    for (const char* name : {"level", "record", "reply", "tables", "control", "bundle", "settings"}) {
        const FuzzTarget& target = FuzzTarget::Named(name);
        EXPECT_EQ(target.Refusal(target.Seeds().front()), "") << name;
    }
}

TEST(BadInputTest, EveryShippedTableIsAcceptedWhole) {
    const Json tables = Json::parse(kTablesTarget.Seeds().front());
    // Its row with the stage -1 comes after the fortieth.
    EXPECT_EQ(tables["TutorialPopInfo"], Json::parse(*Resources::Read("etc/Data/TutorialPopInfo.json")));
    // Each table is passed alone, so a failure names the table that caused it.
    for (const auto& [name, table] : tables.items())
        EXPECT_EQ(kTablesTarget.Refusal(Json{{name, table}}.dump()), "") << name;
}

TEST(BadInputTest, WhatCouldNotBePlayedWithIsRefusedByName) {
    // Some values lie just past a limit: a percent of 101, or a stage of -2 where -1 is in use.
    // Others are extremes of int, where later arithmetic could overflow.
    const Case cases[] = {
        {kLevelTarget, Changed(kLevelTarget, R"({"Number": -2147483648})"), "Number"},
        {kLevelTarget, Changed(kLevelTarget, R"({"NumBubbles": 0})"), "NumBubbles"},
        {kReplyTarget, LoginReply(R"({"next_level": 0})", "{}"), "next_level"},
        {kReplyTarget, LoginReply(R"({"next_level": 1000000000})", "{}"), "next_level"},
        {kTablesTarget, R"({"DailyBonus": {"info": [{"rewards": [{"amount": -5}]}]}})", "amount"},
        {kTablesTarget, R"({"PremiumPassInfo": {"info": [{"level": 2147483647}]}})", "level"},
        {kTablesTarget, R"({"TutorialPopInfo": {"info": [{"stage": -2}]}})", "stage"},
        {kTablesTarget, R"({"BoxInfo": {"info": [{"rewards": [{"percent": 101}]}]}})", "percent"},
    };
    // The refusal has to contain the field's name, so input that is refused for some other reason
    // still fails the test.
    for (const Case& bad : cases)
        EXPECT_THAT(bad.target.Refusal(bad.input), HasSubstr(bad.says)) << bad.input;
}

TEST(BadInputTest, WhatIsOddButAcceptedCanBePlayedWith) {
    // These hold values that are wrong but must not stop the game: 30 February as a date, words in
    // place of a number or a time, a shooting speed of 0, and tables without their "info" list.
    const Case cases[] = {
        {kRecordTarget,
         Changed(kRecordTarget, R"({"treasurehunt_box_level": -2147483648, "next_level": -5})")},
        {kRecordTarget, Changed(kRecordTarget, R"({"next_level": 1000000000, "lastDailyRecvTime": "soon",
                                                   "vipExpireDate": "2026-02-30", "subscribed_vip": true})")},
        {kReplyTarget, LoginReply(R"({"next_level": 5})", R"({"gameConfig": {"BubbleShootSpeed": 0,
                                    "InitialCoins": -5, "BonusScore": 2147483647, "DropScore": "many"}})")},
        {kTablesTarget, R"({"BoxInfo": {}, "DailyBonus": {}, "PremiumPassInfo": {}, "CollectItemInfo": {},
                            "BubbleRouletteInfo": {}, "LevelBasicInfo": {}, "EventLevelBasicInfo": {}})"},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.input);
        // Playing is tried only with accepted input, so the first refusal ends the test here. An
        // exception while playing is reported, and the loop goes on.
        ASSERT_EQ(odd.target.Refusal(odd.input), "");
        EXPECT_NO_THROW(odd.target.play(odd.input));
    }
}

/// A level file made from a map, with a JSON merge patch applied.
std::string LevelText(const char* patch) {
    // The map has two rows, so a patch that sets Rows to 7 contradicts the Tiles it leaves in
    // place.
    Json level = Json::parse(LevelMap::Compile("R B B\n B R"));
    level.merge_patch(Json::parse(patch));
    return level.dump();
}

TEST(BadInputTest, TheBundlerRefusesWhatTheGameWouldWithTheFileAndThePlace) {
    const TemporaryFolder content;
    // Creates the parent folders first, since the paths lie at different depths.
    const auto put = [&](const std::string& path, std::string_view text) {
        fs::create_directories((content.Path() / path).parent_path());
        Files::WriteAtomically(content.Path() / path, text);
    };
    // Content that has to pass comes first. Each refusal further down can then be put down to the
    // one file added to it.
    put("etc/Data/TutorialPopInfo.json", *Resources::Read("etc/Data/TutorialPopInfo.json"));
    put("etc/LevelBasicInfo.json", R"({"info": [{"lv": 7, "bubbleCount": 20}]})");
    put("etc/notes/Readme.txt", "Nobody reads this.");
    // The level's own count of 0 is accepted because the table above gives level 7 its 20 bubbles.
    // Level 8 below has the same 0 but no row in the table, and is refused.
    put("bubble_json_level/7.json", LevelText(R"({"Number": 7, "NumBubbles": 0})"));
    ASSERT_NO_THROW(ContentCheck::CheckBundles(content.Path()));

    const std::pair<const char*, std::string> refused[] = {
        {"bubble_json_level/8.json", LevelText(R"({"Number": 8, "NumBubbles": 0})")},
        {"bubble_json_level/9.json", LevelText(R"({"Number": 2})")},
        {"etc/100001.json", LevelText(R"({"Rows": 7})")},
        {"etc/Data/DailyBonus.json", R"({"info": [{"day": 1}, {"day": -1}]})"},
        {"etc/BoxInfo.json", "{\"info\": ["},
    };
    // Matched with the files above by index, so both lists must keep the same order. The place
    // counts from zero: info[1] is the second entry, the one with day -1. For the file cut short,
    // only its path is expected and not the parser's wording.
    const char* says[] = {
        "bubble_json_level/8.json: NumBubbles is 0", "bubble_json_level/9.json: Number is 2, and must be 9",
        "etc/100001.json: Tiles has 2 rows",
        "etc/Data/DailyBonus.json: info[1].day: expected a number from 0", "etc/BoxInfo.json: "};
    for (size_t i = 0; i < std::size(refused); ++i) {
        const auto& [path, text] = refused[i];
        put(path, text);
        EXPECT_THAT([&] { ContentCheck::CheckBundles(content.Path()); },
                    testing::ThrowsMessage<DataError>(HasSubstr(says[i])));
        // Left in place, this file could be the one reported in the next round, hiding whether the
        // next file is refused.
        fs::remove(content.Path() / path);
    }
}

using LimitsTest = EngineTest;

// One bad number must not cost the player the whole record: each is replaced by itself, and its
// neighbours are kept.
TEST_F(LimitsTest, ARecordLosesOnlyTheNumbersThatAreImpossible) {
    const auto user =
        RecordFromText<UserInfo>("", R"({"next_level": 0, "num_coins": 2147483647, "num_lives": -7,
        "PiggyBankCoin": 40, "level_stars": {"1_": 9, "2_": 2}, "num_boosters": {"Bomb": -3, "Undo": -1}})");
    // An impossible value gets the nearest sensible one or kNotGiven, depending on the field.
    // Level 0 becomes 1, 9 stars become 3 and -3 bombs become 0, while -7 lives become kNotGiven.
    // The largest int is a possible number of coins and stays.
    EXPECT_EQ(user.next_level, 1);
    EXPECT_EQ(user.num_coins, INT32_MAX);
    EXPECT_EQ(user.num_lives, UserInfo::kNotGiven);
    EXPECT_EQ(user.PiggyBankCoin, 40);
    EXPECT_EQ(user.GetLevelStar(1), 3);
    EXPECT_EQ(user.GetLevelStar(2), 2);
    EXPECT_EQ(user.num_boosters.at("Bomb"), 0);
    EXPECT_EQ(user.num_boosters.at("Undo"), UserInfo::kNotGiven);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("next_level cannot be 0")));
}

TEST_F(LimitsTest, EveryShippedTableIsTakenWholeFromABundle) {
    const TemporaryFolder work;
    std::map<std::string, std::string> shipped;
    for (const std::string& path : Resources::List("etc/Data/", ".json")) {
        const std::string name = fs::path(path).filename();
        // List gives the paths without their extension, so it is added again for reading and
        // writing. The bare name is the key for the comparison at the end.
        shipped[name] = *Resources::Read(path + ".json");
        fs::create_directories(work.Path() / "content/etc");
        Files::WriteAtomically(work.Path() / "content/etc" / (name + ".json"), shipped[name]);
    }
    // Without the download the managers would have no bundle to read, so the test stops here if it
    // fails.
    ASSERT_TRUE(Corvalis::PackAndDownload(work.Path()));

    // Each table that comes from a bundle, read by its own manager. A copy that is accepted is saved.
    EXPECT_TRUE(Corvalis::TutorialPopInfo::Load());
    EXPECT_TRUE(LevelBasicInfoMgr::Get()->Load() && EventLevelBasicInfoMgr::Get()->Load());
    EXPECT_TRUE(DailyBonusMgr::Get()->Load() && PremiumPassMgr::Get()->Load() &&
                GiftBoxInfoMgr::Get()->Load());
    EXPECT_TRUE(CollectItemInfoMgr::Get()->Load() && BubbleRouletteInfoMgr::Get()->Load());
    EXPECT_TRUE(GameInfoInAssetMgr::Get()->GetInfo().has_value());
    // The prize wheel's table, RouletteInfo, is always the built-in one.
    for (const char* name :
         {"TutorialPopInfo", "LevelBasicInfo", "EventLevelBasicInfo", "DailyBonus", "PremiumPassInfo",
          "BoxInfo", "CollectItemInfo", "BubbleRouletteInfo", "GameInf_InAsset"})
        EXPECT_EQ(Preferences::GetString(name), shipped.at(name)) << name;
}

TEST_F(LimitsTest, ASmallArchiveCannotFillTheMemory) {
    const TemporaryFolder folder;
    // The entry is 67,108,865 spaces, one byte more than 64 MiB. A run of equal bytes packs into
    // very little, so the size of the archive gives no warning of it.
    WriteZip(folder.Path() / "zip", {{"huge", std::string((64 << 20) + 1, ' ')}});
    EXPECT_THROW(ZipReader(Files::Read(folder.Path() / "zip")).Read("huge"), std::runtime_error);
}

}  // namespace
