/*
 * Checks the rules of the player's record and of the server's configuration: how they are written
 * and read as JSON, what survives a damaged save, and how grants, waits and event windows are
 * computed from them. Many tests change the shared static records through User and Server, save
 * them, restart and compare, with Preferences holding the text in between. Waits and windows
 * depend on the time, so tests move a simulated clock instead of waiting.
 */
#include <chrono>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "backend/economy/CoinsSystem.h"
#include "backend/records/Cooldown.h"
#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"
#include "platform/Preferences.h"
#include "platform/storage/Files.h"
#include "support/NetworkTest.h"

using namespace testing;
using namespace std::chrono;
using enum EVENT_TYPE;

namespace {

class RecordsTest : public NetworkTest {
protected:
    static UserInfo& User() { return UserInfoMgr::UserInfo(); }
    static SrvInfo& Server() { return UserInfoMgr::SrvInfo(); }
    static UserInfo Parse(std::string_view text) { return RecordFromText<UserInfo>("record", text); }
    // Server time runs five hours behind the clock: for 15:00 on the server the clock is set to
    // 20:00. The text must be a valid date, as the result is used unchecked.
    static void SetServerClock(std::string_view time) { WallClock::Simulate(*TryParseDate(time) + 5h); }
};

TEST_F(RecordsTest, ANewRecordIsWrittenWithItsDefaults) {
    const std::string text = UserInfo().ToJsonString();
    // The order of the members is part of what is checked. Ids that were never set are written as
    // null, and counts that were never given as -1.
    EXPECT_THAT(text, StartsWith("{\n  \"UID\": null,\n  \"FID\": null,\n  \"DID\": null,\n"));
    EXPECT_THAT(text, EndsWith("\"Remove_ad\": false,\n  \"isBuySeasonPass\": false\n}"));
    for (const char* member :
         {R"("num_coins": -1)", R"("attendant": -1)", R"("Undo": -1)", R"("level_stars": {})",
          R"("PurchaseList": [])", R"("lastVaskRewardTime": "")"}) {
        EXPECT_THAT(text, HasSubstr(member));
    }
}

TEST_F(RecordsTest, ReadingFillsInDefaultsAndSkipsWhatItDoesNotKnow) {
    // Stars are stored under the level and an underscore, so "7_" answers for level 7. Naming only
    // Bomb does not remove the other boosters, and the unknown member is skipped.
    const UserInfo user =
        Parse(R"({"next_level": 8, "num_boosters": {"Bomb": 2}, "level_stars": {"7_": 3}, "later": [1]})");
    EXPECT_EQ(user.next_level, 8);
    EXPECT_EQ(user.GetLevelStar(7), 3);
    EXPECT_EQ(user.GetLevelStar(8), 0);
    EXPECT_THAT(user.num_boosters, IsSupersetOf({Pair("Bomb", 2), Pair("FireBall", 0), Pair("Undo", -1)}));
}

TEST_F(RecordsTest, AVipPeriodDoesNotBecomePermanentAdRemoval) {
    User().subscribed_vip = true;
    // While the VIP period runs, the text says that ads are removed. Reading that same text back
    // must not turn this into a purchase; Remove_ad without a VIP period is one.
    EXPECT_THAT(User().ToJsonString(), HasSubstr(R"("Remove_ad": true)"));
    EXPECT_FALSE(Parse(User().ToJsonString()).remove_ad);
    EXPECT_TRUE(Parse(R"({"Remove_ad": true})").remove_ad);
}

TEST_F(RecordsTest, TheSaveComesBackAfterARestart) {
    // The last byte is not valid UTF-8. The test compares the written texts, so that byte may be
    // replaced as long as the result stays the same after the restart.
    User().Name = "Zoë \xff";
    User().SetLevelStar(100003, 2);
    User().received_free_rewards = {true, false};
    // Greater than 2147483647, so it would not survive being read into a signed 32-bit integer.
    Server().minimumVer = 2602071954;
    Server().events = {
        {.weekly = true, .day_of_week = {"01", "456"}, .name = "x", .start = "", .until = "", .level = 3}};
    Server().SeasonInfo = {"2026-03-02", "2026-03-16"};
    UserInfoMgr::saveLocal();
    const std::string record = User().ToJsonString();
    const std::string configuration = Server().ToJsonString();
    // Changed after the save, so it has to be gone after the restart; otherwise memory would be
    // compared with itself.
    User().next_level = 99;

    Restart();
    EXPECT_EQ(Server().ToJsonString(), configuration);
    EXPECT_EQ(Server().minimumVer, 2602071954);
    EXPECT_EQ(User().ToJsonString(), record);
    EXPECT_EQ(User().GetLevelStar(100003), 2);
}

TEST_F(RecordsTest, OnlyAChangedRecordMakesTheSaveDirty) {
    UserInfoMgr::saveLocal();
    EXPECT_TRUE(UserInfoMgr::IsDirty());
    // Cleared by hand, since saving the new record has just set it. The configuration comes from
    // the server, so changing it leaves nothing to upload.
    Preferences::SetInt(SaveKey::kDirty, 0);
    Server().GameInterstitialInterval = 9;
    UserInfoMgr::saveLocal();
    EXPECT_FALSE(UserInfoMgr::IsDirty());
    EXPECT_THAT(Preferences::GetString(SaveKey::kConfiguration),
                HasSubstr(R"("GameInterstitialInterval": 9)"));
}

TEST_F(RecordsTest, AnUnreadableRecordIsKeptAside) {
    // Text that is cut off, a level of the wrong kind, and no object at all. Each is kept under a
    // key of its own, so a later one does not overwrite those before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"next_level": 40, "num_c)", "str_game_state_damaged"},
        {R"({"next_level": "40"})", "str_game_state_damaged_2"},
        {"null", "str_game_state_damaged_3"}};
    for (const auto& [text, aside] : cases) {
        Preferences::SetString(SaveKey::kRecord, text);
        Restart();
        // Writes the new record over the unreadable one, after which the copy kept aside is the
        // only one left.
        UserInfoMgr::saveLocal();
        EXPECT_EQ(User().next_level, 1);
        EXPECT_EQ(Preferences::GetString(aside), text);
    }
}

TEST_F(RecordsTest, ADamagedRecordKeepsWhatCanStillBeRead) {
    User().next_level = 30;
    User().num_coins = 1234;
    std::string text = User().ToJsonString();
    // One separator damaged, and one value.
    text.replace(text.find(R"("num_coins": 1234,)"), 18, R"("num_coins": 1234;)");
    // Both replacements keep the length, 18 and 16 characters, and change a single byte each: a
    // comma into a semicolon, and a minus sign into an x.
    text.replace(text.find(R"("num_lives": -1,)"), 16, R"("num_lives": x1,)");
    Preferences::SetString(SaveKey::kRecord, text);
    Restart();
    EXPECT_EQ(User().next_level, 30);
    EXPECT_EQ(User().num_coins, 1234);
    // Only the damaged value falls back to its default; the coins in front of the damaged
    // separator were still read.
    EXPECT_EQ(User().num_lives, UserInfo::kNotGiven);
    EXPECT_EQ(Preferences::GetString("str_game_state_damaged"), text);
    // Damaged means that progress was recovered in part; the text below, which yields nothing, is
    // reported as Lost.
    EXPECT_EQ(Preferences::TakeTrouble(), Preferences::Trouble::Damaged);

    Preferences::SetString(SaveKey::kRecord, "{\n  nothing of a record");
    Restart();
    EXPECT_EQ(User().next_level, 1);
    EXPECT_EQ(Preferences::TakeTrouble(), Preferences::Trouble::Lost);
}

/// Damages each byte of a saved store in turn, and starts on it.
TEST_F(RecordsTest, NoDamagedByteOfTheStoreCostsTheProgress) {
    User().next_level = 30;
    User().num_coins = 1234;
    User().SetLevelStar(29, 3);
    User().num_boosters["Bomb"] = 4;
    UserInfoMgr::saveLocal();
    Preferences::SetInt("tutorial_done", 1);
    Restart();

    const std::filesystem::path folder = data.Path();
    const std::filesystem::path files[] = {folder / "preferences.db", folder / "preferences.db.copy"};
    const std::string pristine[] = {Files::Read(files[0]), Files::Read(files[1])};
    std::vector<std::string> lost;
    for (int damaged = 0; damaged < 2; ++damaged) {
        for (size_t at = 0; at < pristine[damaged].size(); ++at) {
            // Clears away what the previous round set aside, so that such files do not pile up
            // over the rounds.
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.path().filename().string().find("damaged") != std::string::npos)
                    std::filesystem::remove(entry.path());
            }
            // Both files are written anew each time, so damage or repairs from one round do not
            // carry over into the next.
            for (int file = 0; file < 2; ++file) {
                std::string bytes = pristine[file];
                // Flips the lowest bit of one byte in one file, while the other file stays whole.
                if (file == damaged) bytes[at] ^= 1;
                Files::WriteAtomically(files[file], bytes, Files::Readers::Everyone, false);
            }
            Preferences::Open(folder);
            // Resets the record, so that what is checked below can only have come from the store.
            UserInfoMgr::initialize();
            UserInfoMgr::loadLocal();
            // The dirty flag has to survive as well. Failures are collected instead of expected
            // one by one, so a run lists every position that loses something.
            if (User().next_level != 30 || User().num_coins != 1234 || User().GetLevelStar(29) != 3 ||
                User().num_boosters["Bomb"] != 4 || !UserInfoMgr::IsDirty())
                lost.push_back(fmt::format("{} at {}", files[damaged].filename().string(), at));
        }
    }
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(RecordsTest, ItemsAreGrantedInFull) {
    Server().gameConfig.InitialCoins = 50;
    for (const char* type : {"Gold", "RainbowJolt", "Undo", "Bomb", "Bomb", "box1"})
        UserInfoMgr::AddItemUserInfo(type, 2, false);
    // The coins were never given, so the two of Gold come on top of the initial 50. Bomb starts at
    // 0 and is granted twice, which makes 4; Undo starts from the free three and reaches 5.
    EXPECT_EQ(User().num_coins, 52);
    // A grant onto a count that was never given comes on top of the first free three.
    EXPECT_THAT(User().num_starting_boosters, UnorderedElementsAre(Pair("Spark", 5), Pair("FlashJolt", -1)));
    EXPECT_THAT(User().num_boosters, AllOf(SizeIs(5), IsSupersetOf({Pair("Undo", 5), Pair("Bomb", 4)})));
    UserInfoMgr::AddItemUserInfo("RainbowJolt", 1, false);
    // RainbowJolt is counted under "Spark". Its count is given by now, so one more makes 6 and the
    // free three are not added again.
    EXPECT_EQ(User().num_starting_boosters["Spark"], 6);

    std::vector<int> heard;
    CoinsSystem::Subscribe({nullptr, [&](int coins) { heard.push_back(coins); }});
    // Added to the 52 coins this would overflow, so the sum stops at INT32_MAX. Spending all but
    // 300 leaves 300, and spending 500 of those stops at 0.
    CoinsSystem::BuyCoins(INT32_MAX, false);
    CoinsSystem::SpendCoins(INT32_MAX - 300, false);
    CoinsSystem::SpendCoins(500, true);
    EXPECT_THAT(heard, ElementsAre(INT32_MAX, 300, 0));
    EXPECT_EQ(Parse(Preferences::GetString(SaveKey::kRecord)).num_boosters["Bomb"], 4);
}

TEST_F(RecordsTest, AWaitThatBeganInTheFutureRunsItsOwnLengthFromNow) {
    for (const Cooldown* wait : {&kDailyBonusWait, &kFreeSpinWait}) {
        SCOPED_TRACE(wait->length.count());
        std::string& start = User().*(wait->startedAt);
        // A start a year ahead, as a clock that was set back would leave it, would otherwise keep
        // the player waiting for that year.
        start = DateToText(UserInfo::Now() + days(365));
        EXPECT_FALSE(wait->IsOver());
        // The time goes through text and back because the start is stored as text, without
        // fractions of a second.
        EXPECT_EQ(wait->End(), *TryParseDate(DateToText(UserInfo::Now())) + wait->length);
        // The corrected start is saved too, so a restart does not bring the future one back.
        EXPECT_EQ(Parse(Preferences::GetString(SaveKey::kRecord)).*(wait->startedAt), start);

        // One second before the end it is still running; two seconds later it is over.
        Clock::Skip(duration<double>(wait->length - 1s).count());
        EXPECT_FALSE(wait->IsOver());
        Clock::Skip(2);
        EXPECT_TRUE(wait->IsOver());
    }
}

TEST_F(RecordsTest, CompanionCountersLastOneWholeDate) {
    // The date counts, not the hours passed: a view one second before midnight belongs to the day
    // before. The last case has the same day of the month in another month, which comparing days
    // alone would let through.
    for (const auto& [lastView, count] :
         {std::pair{"2026-03-02 01:00:00", 4}, {"2026-03-01 23:59:59", 0}, {"2026-02-02 21:00:00", 0}}) {
        User().tolvaneAD_Count = User().tolvaneTodayPoint = 4;
        User().lastVaskAD_ViewTime = User().lastVaskRewardTime = lastView;
        EXPECT_EQ(User().TolvaneAD_Count(), count) << lastView;
        EXPECT_EQ(User().TolvaneTodayPoint(), count) << lastView;
    }
}

TEST_F(RecordsTest, WeeklyWindowsSpanTheirDays) {
    struct Case {
        std::vector<std::string> days;
        const char* now;
        /// Empty when it is not running. 2 March is a Monday.
        const char* window;
    };
    // Digits are weekdays counted from Monday as 0, so "456" runs from Friday to Sunday and ends
    // as Monday begins. "5601" runs on over the turn of the week, from Saturday to Tuesday. Where
    // both texts hold the day, "23" gives the window. In "x0" the bad character rules out the
    // whole text, although 0 is the day asked about.
    const Case cases[] = {
        {{"456"}, "2026-03-07 15:00", "03-06 to 03-09"},
        {{"456"}, "2026-03-05 23:59", ""},
        {{"5601"}, "2026-03-07 00:00", "03-07 to 03-11"},
        {{"5601"}, "2026-03-10 23:59", "03-07 to 03-11"},
        {{"5601"}, "2026-03-11 00:00", ""},
        {{"0123456", "23"}, "2026-03-04 10:00", "03-04 to 03-06"},
        {{"0123456"}, "2026-03-08 10:00", "03-02 to 03-09"},
        {{"x0"}, "2026-03-02 10:00", ""},
        {{}, "2026-03-02 10:00", ""},
    };
    for (const auto& [days, now, window] : cases) {
        SetServerClock(now);
        SrvEvent event;
        event.weekly = true;
        event.day_of_week = days;
        // Cuts the month and day out of the date: "2026-03-06" gives "03-06".
        const auto date = [](DateTime time) { return DateToText(time).substr(5, 5); };
        EXPECT_EQ(event.isActivated() ? date(event.Start()) + " to " + date(event.Until()) : "", window)
            << now;
    }
}

TEST_F(RecordsTest, TheRunningEventThatEndsLastCounts) {
    // The third entry ends last but has not begun yet, so of the two that are running the one
    // until the 12th counts, with its level of 30. The last entry's start is no date, so that
    // event does not run.
    Server() = RecordFromText<SrvInfo>("configuration", R"({"events": [
        {"name": "ET_COLLECT_ITEM", "start": "2026-03-01", "until": "2026-03-12", "level": 30},
        {"name": "ET_COLLECT_ITEM", "start": "2026-03-01", "until": "2026-03-10"},
        {"name": "ET_COLLECT_ITEM", "start": "2026-03-03", "until": "2026-03-20"},
        {"name": "ET_PIGGYBANK", "start": "soon", "until": "2026-03-20"}]})");
    EXPECT_EQ(Server().GetEventInfo(ET_COLLECT_ITEM)->level, 30);
    EXPECT_TRUE(SrvInfo::isActivated(ET_COLLECT_ITEM));
    // Passing true also asks for the level, and the player is below 30.
    EXPECT_FALSE(SrvInfo::isActivated(ET_COLLECT_ITEM, true));
    EXPECT_FALSE(SrvInfo::isActivated(ET_PIGGYBANK));

    // ET_GAME_AD is not in the list above. Asked with true it runs at level 9 and no longer at 10;
    // asked with false it does not run even at 9.
    User().next_level = 9;
    EXPECT_TRUE(SrvInfo::isActivated(ET_GAME_AD, true));
    EXPECT_FALSE(SrvInfo::isActivated(ET_GAME_AD, false));
    User().next_level = 10;
    EXPECT_FALSE(SrvInfo::isActivated(ET_GAME_AD, true));
}

}  // namespace
