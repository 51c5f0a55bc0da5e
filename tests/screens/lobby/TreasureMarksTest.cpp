/*
 * Checks that a treasure key running out under an already loaded lobby takes its mark and its
 * tappable controls with it, whether the time passes on screen or while the game is away.
 */
#include "MapTest.h"

namespace {

using testing::Contains;
using testing::Not;

using TreasureMarksTest = MapTest;

TEST_F(TreasureMarksTest, AKeyThatRunsOutWhileTheMapIsShownLeavesNothingToTap) {
    UseLevels(240);
    Player().treasurehunt_box_level = 14;
    Player().treasurehunt_key_level = 19;
    // Five of the key's three hours' seconds are left, enough to see it on entry, and the
    // ten-second wait below passes the end.
    Player().treasurehunt_time = Ago(std::chrono::hours(3) - std::chrono::seconds(5));
    EnterLobbyAt(15);
    ASSERT_TRUE(IsShown("Level19/Key"));

    // The player only looks at the map while the last seconds run out.
    driver->Wait(10);
    EXPECT_FALSE(IsShown("Level19/Key"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasurePressed")));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasureHuntPressed")));
    // The hunt itself ends at the next start of the lobby.
    EXPECT_EQ(Player().treasurehunt_key_level, 19);
    EnterLobbyAt(15);
    EXPECT_EQ(Player().treasurehunt_key_level, 0);
}

TEST_F(TreasureMarksTest, AKeyThatRunsOutWhileTheGameIsAwayIsGoneOnItsReturn) {
    UseLevels(240);
    Player().treasurehunt_box_level = 14;
    Player().treasurehunt_key_level = 19;
    Player().treasurehunt_time = Ago(std::chrono::hours(2));
    EnterLobbyAt(15);
    ASSERT_TRUE(IsShown("Level19/Key"));

    // Two hours used plus two away make four, well past the key's three.
    driver->Away(std::chrono::seconds(std::chrono::hours(2)).count());
    driver->Settle();
    EXPECT_FALSE(IsShown("Level19/Key"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasurePressed")));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasureHuntPressed")));
}

}  // namespace
