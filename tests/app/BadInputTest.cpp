// The smallest forms of what the fuzzer has found, and their kin.

#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfo.h"
#include "engine/core/TemporaryFolder.h"
#include "fuzz/FuzzTarget.h"
#include "platform/codecs/Zip.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

/// The target's first seed, with a JSON merge patch applied.
std::string Changed(const FuzzTarget& target, const char* patch) {
    Json input = Json::parse(target.Seeds().front());
    input.merge_patch(Json::parse(patch));
    return input.dump();
}

std::string LoginReply(const char* record, const char* configuration) {
    const Json login{{"userInfo", Json::parse(record)}, {"srvInfo", Json::parse(configuration)}};
    return Json{{"returnCode", 0}, {"data", login.dump()}}.dump();
}

struct Case {
    const FuzzTarget& target;
    std::string input;
    /// Part of the refusal.
    std::string says{};
};

TEST(BadInputTest, TheFuzzerStartsFromInputThatIsAccepted) {
    for (const char* name : {"level", "record", "reply", "tables", "control", "bundle", "settings"}) {
        const FuzzTarget& target = FuzzTarget::Named(name);
        EXPECT_EQ(target.Refusal(target.Seeds().front()), "") << name;
    }
}

TEST(BadInputTest, WhatCouldNotBePlayedWithIsRefusedByName) {
    const Case cases[] = {
        {kLevelTarget, Changed(kLevelTarget, R"({"Number": -2147483648})"), "Number"},
        {kLevelTarget, Changed(kLevelTarget, R"({"NumBubbles": 0})"), "NumBubbles"},
        {kReplyTarget, LoginReply(R"({"next_level": 0})", "{}"), "next_level"},
        {kReplyTarget, LoginReply(R"({"next_level": 1000000000})", "{}"), "next_level"},
        {kTablesTarget, R"({"DailyBonus": {"info": [{"rewards": [{"amount": -5}]}]}})", "amount"},
        {kTablesTarget, R"({"PremiumPassInfo": {"info": [{"level": 2147483647}]}})", "level"},
    };
    for (const Case& bad : cases)
        EXPECT_THAT(bad.target.Refusal(bad.input), HasSubstr(bad.says)) << bad.input;
}

TEST(BadInputTest, WhatIsOddButAcceptedCanBePlayedWith) {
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
        ASSERT_EQ(odd.target.Refusal(odd.input), "");
        EXPECT_NO_THROW(odd.target.play(odd.input));
    }
}

using LimitsTest = EngineTest;

TEST_F(LimitsTest, ARecordLosesOnlyTheNumbersThatAreImpossible) {
    const auto user =
        RecordFromText<UserInfo>("", R"({"next_level": 0, "num_coins": 2147483647, "num_lives": -7,
        "PiggyBankCoin": 40, "level_stars": {"1_": 9, "2_": 2}, "num_boosters": {"Bomb": -3, "Undo": -1}})");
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

TEST_F(LimitsTest, ASmallArchiveCannotFillTheMemory) {
    const TemporaryFolder folder;
    WriteZip(folder.Path() / "zip", {{"huge", std::string((64 << 20) + 1, ' ')}});
    EXPECT_THROW(ZipReader(Files::Read(folder.Path() / "zip")).Read("huge"), std::runtime_error);
}

}  // namespace
