/*
 * Plays two lobby events, a treasure hunt and a diamond collection, through wins, lobby visits and
 * restarts. The hunt keeps two level numbers in the player record, which winning the right level
 * moves on and a timeout clears; the collection keeps a grade and a count there. Where a box is
 * due, the holdings are taken first, the collected rewards are matched to a named box, and the sum
 * is checked across a restart.
 */
#include "LiveOpsTest.h"
#include "foundation/util/DateText.h"
#include "liveops/hunts/CollectItemEventPopup.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/hunts/TreasureHunt.h"
#include "liveops/hunts/TreasureHuntPopup.h"

namespace {

using testing::HasSubstr;

struct TreasureHuntTest : LiveOpsTest {
    // Once the key is found at 204 the pair reads (204, 209); a hunt that was lost leaves (0, 0).
    static std::pair<int, int> ChestAndKey() {
        return {User().treasurehunt_box_level, User().treasurehunt_key_level};
    }

    void Dismiss() {
        Tap("Close");
        AwaitPopup("WinPopup");
    }
};

TEST_F(TreasureHuntTest, TheChestLeadsToTheKeyAndTheKeyToOneBox) {
    ASSERT_EQ(Win(201), "TreasureHuntPopup");
    EXPECT_THAT(Text("TreasureHuntPopup/Message"), HasSubstr("204"));
    Dismiss();
    EXPECT_FALSE(TreasureHuntPopup::isShowTreasurePop(203));

    ASSERT_EQ(Win(204), "TreasureHuntPopup");
    // Three hours less at most ten seconds: 02:59:50 to 02:59:59.
    EXPECT_THAT(Text("Key/Timer/Amount"), testing::StartsWith("02:59:5"));
    Restart();
    EXPECT_EQ(ChestAndKey(), std::pair(204, 209));

    const Holdings before = Owned();
    ASSERT_EQ(Win(209), "TreasureHuntPopup");
    // Back is pressed before the box has been collected, and must not cost the player the prize.
    driver->Back();
    const std::vector<Reward> prize = Collect();
    EXPECT_TRUE(IsFromBox(prize, "box4"));
    Dismiss();
    ExpectOwnedAfterRestart(Plus(before, prize));
    EXPECT_FALSE(TreasureHuntPopup::isShowTreasurePop(209)) << "a replay must not open it again";

    driver->Away(kDay);
    EnterLobby();
    EXPECT_TRUE(TreasureHuntPopup::isShowTreasurePop(210)) << "the next hunt";
}

TEST_F(TreasureHuntTest, AKeyThatIsNotReachedInThreeHoursIsLost) {
    User().next_level = 205;
    TreasureHunt::PlaceChest(201);
    TreasureHunt::PlaceKey(204);
    // Two minutes are left here. The 120 seconds further down use them up, so the win at 205
    // brings the plain win popup and clears both levels.
    driver->Away(3 * kHour - 120);
    EnterLobby();
    Open("OnTreasureHuntPressed", "TreasureHuntPopup");
    EXPECT_THAT(Text("TreasureHuntPopup/Message"), HasSubstr("209"));
    EXPECT_FALSE(TreasureHuntPopup::isShowTreasurePop(205));
    EXPECT_EQ(ChestAndKey(), std::pair(204, 209));

    const Holdings before = Owned();
    driver->Away(120);
    EXPECT_EQ(Win(205), "WinPopup");
    ExpectOwnedAfterRestart(before);
    EXPECT_EQ(ChestAndKey(), std::pair(0, 0));
}

TEST_F(TreasureHuntTest, AChestThatAGameEndsWhileItOpensStillGivesItsBoxOnce) {
    User().next_level = 209;
    TreasureHunt::PlaceChest(201);
    TreasureHunt::PlaceKey(204);
    ASSERT_EQ(Win(209), "TreasureHuntPopup");
    // Taken while the chest is still opening: the prize is not in the record yet, or adding it
    // below would count it twice.
    const Holdings before = Owned();
    Restart();
    EXPECT_FALSE(TreasureHuntPopup::isShowTreasurePop(209)) << "a replay must not open it again";

    Arrive();
    const std::vector<Reward> prize = Collect();
    EXPECT_TRUE(IsFromBox(prize, "box4"));
    ExpectOwnedAfterRestart(Plus(before, prize));
    Arrive();
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("RewardPopup")));
}

struct DiamondsTest : LiveOpsTest {
    DiamondsTest() {
        User().attendant = 1;
        User().lastDailyRecvTime = User().lastWheelSpinTime = DateToText(UserInfo::Now());
        CollectItemInfoMgr::CheckEventRun();
    }

    static std::pair<int, int> GradeAndCount() { return {User().collectItemLevel, User().collectItemCount}; }
};

TEST_F(DiamondsTest, DiamondsFromPlayWinEachGradesBoxUntilTheNextRun) {
    const int firstGoal = CollectItemInfoMgr::CurrentGrade()->count;
    User().collectItemCount = firstGoal - 1;
    Win(5);
    // One short of the goal, the win must stop exactly on it. The grade stays 1, since it moves
    // only when the box is received.
    EXPECT_EQ(GradeAndCount(), std::pair(1, firstGoal));

    Holdings expected = Owned();
    // Grade 3 is the last: its box empties the count but leaves the grade, hence 3 twice.
    for (const auto& [box, nextGrade] : {std::pair{"box1", 2}, {"box2", 3}, {"box3", 3}}) {
        User().collectItemCount = CollectItemInfoMgr::CurrentGrade()->count;
        Arrive();
        AwaitPopup("CollectItemEventPopup");
        Tap("OnRecvRewardPressed");
        const std::vector<Reward> prize = Collect();
        EXPECT_TRUE(IsFromBox(prize, box));
        EXPECT_EQ(GradeAndCount(), std::pair(nextGrade, 0));
        expected = Plus(expected, prize);
    }
    ExpectOwnedAfterRestart(expected);
    EnterLobby();
    EXPECT_EQ(GradeAndCount(), std::pair(3, 0));

    Open("OnCollectItemButtonPressed", "CollectItemEventPopup");
    driver->Away(7 * kDay);
    EXPECT_EQ(OpenPopups(), Names{}) << "it closes with the event";
    EnterLobby();
    EXPECT_EQ(GradeAndCount(), std::pair(1, 0));
}

TEST_F(DiamondsTest, AnUnreachedGoalOrAGradeThatTheTableLacksGrantsNothing) {
    const Holdings before = Owned();
    EnterLobby();
    // {1, 1} is short of its goal; {9, 500} names a grade without a table entry, which is logged.
    // Either way the button only closes the popup, and the record stays as set.
    for (const auto& progress : {std::pair{1, 1}, {9, 500}}) {
        std::tie(User().collectItemLevel, User().collectItemCount) = progress;
        Open("OnCollectItemButtonPressed", "CollectItemEventPopup");
        Tap("OnRecvRewardPressed");
        driver->Wait(0.6);
        EXPECT_EQ(OpenPopups(), Names{});
        EXPECT_EQ(GradeAndCount(), progress);
    }
    EXPECT_THAT(logged, testing::Contains(HasSubstr("no grade 9")));
    EXPECT_EQ(Owned(), before);
}

}  // namespace
