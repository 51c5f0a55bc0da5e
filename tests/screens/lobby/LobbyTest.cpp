/*
 * Follows the lobby from its start, through the avatar's walk and the popups that open by
 * themselves, to the tiles and buttons the player taps. The start is steered by saved state: the
 * player record says what was won and which gifts are due, and two preference keys ask for a
 * level's box and for the next level's popup. That state has to be written before the scene loads,
 * and the tests check that the lobby uses it up. Several also check that the input lock count
 * returns to zero, since a lock left behind would keep the player from tapping.
 */
#include "MapTest.h"
#include "foundation/screens/BaseScreen.h"
#include "frontend/lobby/LevelScreen.h"
#include "liveops/missions/MissionMgr.h"

namespace {

using namespace std::chrono_literals;
using Corvalis::PlayKey::kLevelClearReward;
using Corvalis::ResultKey::kSetNextLevelPop;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct LobbyTest : MapTest {
    LobbyTest() { UseLevels(240); }

    // Leaves the record as a won level would, without loading a scene. The next lobby to load
    // walks the avatar from this level to the one after it and clears unlocked_next_level, so a
    // test that loops has to call this again in each round.
    static void Win(int level) {
        Player().last_selected_level = level;
        Player().next_level = level + 1;
        Player().unlocked_next_level = true;
    }
};

TEST_F(LobbyTest, ANewPlayerIsOfferedLevelOne) {
    EnterLobbyAt(1);
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_EQ(AvatarLevel(), 1);
}

TEST_F(LobbyTest, AfterAWinTheAvatarWalksOnAndTheNextLevelOpensOnlyWhenAskedFor) {
    for (const bool isAskedFor : {false, true}) {
        Win(7);
        // The stored value is the level to offer. The key must be gone after the walk, or a later
        // lobby would offer the level again.
        if (isAskedFor) Preferences::SetInt(kSetNextLevelPop, 8);
        driver->LoadScene("LevelScreen");
        driver->Wait(0.5);
        EXPECT_EQ(AvatarLevel(), 7);
        driver->Settle();
        EXPECT_EQ(AvatarLevel(), 8);
        EXPECT_EQ(OpenPopups().size(), isAskedFor ? 1u : 0u);
        EXPECT_FALSE(Preferences::HasKey(kSetNextLevelPop));
        EXPECT_FALSE(Player().unlocked_next_level);
    }
    // The last round was the one that asked, so its popup is still open here.
    EXPECT_EQ(TextOf("StartGamePopup/Ribbon/Title"), "Level 8");
}

TEST_F(LobbyTest, TheLevelsBoxAndTheAutomaticPopupsComeOneAtATime) {
    Win(20);
    Preferences::SetInt(kLevelClearReward, 1);
    // Undoes what the MapTest constructor set, so that each automatic popup has its turn after the
    // box.
    Player().lastDailyRecvTime = Player().lastWheelSpinTime = "";
    Player().PiggyBankCoin = 1000;
    Player().todayFreeCoinAd = 0;
    Enter(SceneName::kLobby);
    EXPECT_THAT(OpenPopups(), ElementsAre("RewardPopup"));
    EXPECT_FALSE(Preferences::HasKey(kLevelClearReward));
    driver->Wait(3);
    Tap("OnCloseButtonPressed");

    for (const char* popup : {"AttendancePopup", "RoulettePopup", "PiggyBankAccounPopup", "FreeCoinPopup"}) {
        // Exactly one popup may be open at each step, so the order of this list is the order the
        // lobby must keep.
        ASSERT_THAT(OpenPopups(), ElementsAre(popup));
        Back();
    }
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(AvatarLevel(), 21);
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(LobbyTest, NoLevelCanBeStartedBeforeTheBoxIsGivenEvenWhileTheMissionsCount) {
    EnterLobbyAt(10);
    Win(10);
    Preferences::SetInt(kLevelClearReward, 1);
    MissionMgr::Get()->SetStarMissionChange(3);
    driver->LoadScene("LevelScreen");
    // One frame runs first, because a lock count of zero read before the new lobby has run would
    // prove nothing. The wait then stops at the first moment input is free, and by then a popup
    // must already cover the map.
    driver->Step();
    driver->WaitUntil([] { return LockCount() == 0; }, "the input");
    EXPECT_TRUE(BaseScreen::isHasOpenedPopup());
}

TEST_F(LobbyTest, StartingOverAtAnyMomentLeavesNoLockAndOpensNothingTwice) {
    Player().lastDailyRecvTime = "";
    // The moments fall at different points of the lobby's start, so Init() cuts into it at
    // different stages. The attendance gift is never claimed, so it is due in each round and must
    // open once, not once per start.
    for (const double moment : {0.05, 0.4, 1.0}) {
        Win(5);
        driver->LoadScene("LevelScreen");
        driver->Wait(moment);
        LevelScreen::Current()->Init();
        driver->Settle();
        EXPECT_THAT(OpenPopups(), ElementsAre("AttendancePopup")) << moment;
        EXPECT_EQ(LockCount(), 0) << moment;
    }
}

TEST_F(LobbyTest, ALockedLevelIsNeverOfferedAndTheEndOfTheLevelsIsExplained) {
    Preferences::SetInt(SaveKey::kNextPlayingLevel, 9);
    EnterLobbyAt(4);
    // The stored 9 lies beyond the level reached, so entering the lobby pulls it back to 4.
    EXPECT_EQ(Preferences::GetInt(SaveKey::kNextPlayingLevel), 4);
    EXPECT_EQ(AvatarLevel(), 4);

    // The table has 240 levels, so there is no level 5000 to start and an alert opens instead.
    EnterLobbyAt(5000);
    Tap("OnNextLevelPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("AlertPopup"));
}

TEST_F(LobbyTest, ALongAbsenceEarnsBubblesFromLevelThirty) {
    struct Case {
        int level;
        std::chrono::hours away;
        int bubbles;
    };
    // The cases fit one bubble for each full day away, starting at three days and capped at five:
    // 73 hours give 3, 108 hours (4.5 days) give 4, 240 hours (10 days) give 5. Level 29 gets none
    // however long the absence.
    for (const Case& c : {Case{30, 71h, 0}, {30, 73h, 3}, {30, 108h, 4}, {30, 240h, 5}, {29, 240h, 0}}) {
        SCOPED_TRACE(c.away.count());
        Player().welcomeback_bubble = 0;
        Player().lastLoginTime = Ago(c.away);
        EnterLobbyAt(c.level);
        EXPECT_EQ(Player().welcomeback_bubble, c.bubbles);
        EXPECT_EQ(IsShown("Avatar/WelcomeBack"), c.bubbles > 0);
        // Entering the lobby must also renew the login time, or the same absence would be rewarded
        // again.
        EXPECT_GT(Player().lastLoginTime, Ago(1min));
    }
}

TEST_F(LobbyTest, EveryTileOpensItsFeatureOnceItIsUnlocked) {
    const std::pair<const char*, const char*> tiles[] = {{"Wheel", "RoulettePopup"},
                                                         {"Diamonds", "CollectItemEventPopup"},
                                                         {"FreeCoins", "FreeCoinPopup"},
                                                         {"PiggyBank", "PiggyBankAccounPopup"},
                                                         {"Starter", "BuyStartPackagePopup"},
                                                         {"Attendance", "AttendancePopup"},
                                                         {"Club", "VIPPopup"},
                                                         {"Shop", "BuyCoinsPopup"},
                                                         {"Settings", "SettingsPopup"},
                                                         {"SpecialStages", "SpecialStageOpenPopup"},
                                                         {"PremiumPassWidget", "PremiumPassPopup"}};
    EnterLobbyAt(9);
    EXPECT_EQ(TextOf("PiggyBank/Limit"), "Stage : 10");
    // The piggy bank opens at level 10, so at level 9 the driver finds nothing to tap and throws.
    EXPECT_THROW(driver->Tap("PiggyBank"), PlaytestError);
    for (const char* hidden : {"Companion", "Videos", "TestLevel", "Treasure"})
        EXPECT_FALSE(IsShown(hidden)) << hidden;

    EnterLobbyAt(12);
    for (const auto& [tile, popup] : tiles) {
        driver->Tap(tile);
        driver->Wait(0.2);
        EXPECT_THAT(OpenPopups(), ElementsAre(popup));
        driver->Back();
        // Gives the closed popup time to go, since the next round expects its own popup to be the
        // only one.
        driver->Wait(0.6);
    }
}

TEST_F(LobbyTest, ADotLightsWhenItsCountdownEndsAndGoesOutWithTheClaim) {
    EnterLobbyAt(5);
    // MapTest marks the gift as taken just now, so nearly the full 24 hours remain.
    EXPECT_THAT(TextOf("Attendance/Time"), StartsWith("23:59:"));
    EXPECT_FALSE(IsShown("Attendance/Dot"));

    driver->Away(24 * 3600);
    driver->Settle();
    EXPECT_FALSE(IsShown("Attendance/Time"));
    EXPECT_TRUE(IsShown("Attendance/Dot"));

    Tap("Attendance");
    Tap("OnClickCollect");
    EXPECT_FALSE(IsShown("Attendance/Dot"));
    EXPECT_TRUE(IsShown("Attendance/Time"));
}

TEST_F(LobbyTest, AFullPiggyBankPulsesUntilItIsEmptied) {
    Player().PiggyBankCoin = 1000;
    EnterLobbyAt(12);
    const SceneObject& tile = *World::Get().Find("RightColumn/PiggyBank");
    // A full bank also opens its popup on entry, and the reward button tapped below belongs to
    // that popup.
    EXPECT_GT(tile.LocalScale().x, 1);
    Tap("OnRewardButtonPressed");
    EXPECT_EQ(tile.LocalScale(), Vec2{1});
    EXPECT_EQ(TextOf("RightColumn/PiggyBank/Caption"), "0");
}

TEST_F(LobbyTest, AResetPutsTheMapAndThePlayButtonBackToLevelOne) {
    Preferences::SetInt(SaveKey::kNextPlayingLevel, 100);
    EnterLobbyAt(100);
    Tap("OnSettingsButtonPressed");
    Tap("OnResetProgressButtonPressed");
    Tap("OnLeftButtonPressed");
    // Only the settings remain open: the return to level 1 does not bring the start popup a new
    // player gets.
    EXPECT_THAT(OpenPopups(), ElementsAre("SettingsPopup"));
    EXPECT_EQ(TextOf("Play/Caption"), "Level 1");
    EXPECT_EQ(AvatarLevel(), 1);
    EXPECT_TRUE(IsShown("Level1/Indicator"));
}

TEST_F(LobbyTest, TheAdRemovalButtonShowsOverPopupsUntilItsOfferIsTaken) {
    EnterLobbyAt(5);
    EXPECT_THAT(ControlNames(), Not(Contains("OnClickAD")));
    Tap("Attendance");
    Tap("OnClickAD");
    EXPECT_THAT(OpenPopups(), ElementsAre("AttendancePopup", "AdsFreePopup"));
    // The button hides while its own offer is on top, though a popup is open.
    EXPECT_THAT(ControlNames(), Not(Contains("OnClickAD")));
    Tap("OnOkButtonPressed");
    Back();
    // A popup is opened again because the button is absent without one anyway. Only this shows
    // that taking the offer removed it.
    Tap("Attendance");
    EXPECT_THAT(ControlNames(), Not(Contains("OnClickAD")));
}

}  // namespace
