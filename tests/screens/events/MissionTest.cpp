/*
 * Follows mission progress from a won level to an opened box. A win adds its stars and bubbles to
 * the pending changes; the next lobby visit adds those to the saved progress, opens one box after
 * another for the goals that were reached, and starts these missions again from zero. Several
 * tests cut that path with a restart or a second arrival, to show that progress is neither lost
 * nor paid twice.
 */
#include <functional>

#include "LiveOpsTest.h"
#include "engine/core/Random.h"
#include "foundation/util/DateText.h"
#include "liveops/missions/MissionMgr.h"
#include "liveops/missions/MissionWidget.h"

namespace {

using Progress = std::map<std::string, int>;
using testing::ElementsAre;
using testing::Pair;

struct MissionTest : LiveOpsTest {
    MissionTest() {
        User().next_level = 7;
        User().attendant = 1;
        User().lastDailyRecvTime = DateToText(UserInfo::Now());
        // A win adds 3 stars and 11 red bubbles, so the first two pass their goals: 18 + 3 against
        // 20, and 1495 + 11 against 1500.
        User().mission_infos = {{"First_Star", 18}, {"Second_Red", 1495}, {"Third_Item", 150}};
    }

    static Progress& Pending() { return MissionMgr::Get()->change_mission_infos; }
};

TEST_F(MissionTest, AWinCompletesTwoMissionsWhoseBoxesOpenInTurn) {
    Win(5);
    const Holdings before = Owned();
    Pending()["Third_Item"] = 30;
    Arrive();
    AwaitPopup("RewardPopup");
    EXPECT_EQ(Text("Rows/First/Amount"), "20/20");
    EXPECT_EQ(Text("Rows/Third/Amount"), "180/200");
    // Declarators run from left to right, so first is the box that opened first.
    const std::vector<Reward> first = Collect(), second = Collect();
    EXPECT_TRUE(IsFromBox(first, "box1"));
    EXPECT_TRUE(IsFromBox(second, "box2"));
    // The surplus star (21 of 20) is dropped, not carried over.
    EXPECT_EQ(Text("Rows/First/Amount"), "0/20");
    EXPECT_FALSE(World::Get().FindComponent<MissionWidget>()->IsOpenMissions);
    EXPECT_THAT(MissionMgr::Get()->RewardList, testing::IsEmpty());

    ExpectOwnedAfterRestart(Plus(Plus(before, first), second));
    // The colour is part of the key, so a met colour mission is replaced by a new entry.
    const auto newColor = testing::AllOf(testing::StartsWith("Second_"), testing::Ne("Second_Red"));
    EXPECT_THAT(User().mission_infos,
                ElementsAre(Pair("First_Star", 0), Pair(newColor, 0), Pair("Third_Item", 180)));
}

TEST_F(MissionTest, AWinCountsThoughTheGameEndsBeforeTheLobbyAndOnlyOnce) {
    Win(5);
    Restart();
    Arrive();
    const std::vector<Reward> first = Collect(), second = Collect();
    EXPECT_TRUE(IsFromBox(first, "box1"));
    EXPECT_TRUE(IsFromBox(second, "box2"));
    const Progress settled = User().mission_infos;
    EXPECT_EQ(settled.at("First_Star"), 0);

    Restart();
    Arrive();
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("RewardPopup")));
    EXPECT_EQ(User().mission_infos, settled);
}

TEST_F(MissionTest, AReplayEarnsNoStarsTwice) {
    Win(5);
    Win(5);
    EXPECT_EQ(Pending()["First_Star"], 3);
    // Stars stay at 3, but bubbles count on each play: 11 + 11 = 22.
    EXPECT_GE(Pending()["Second_Red"], 22);
}

TEST_F(MissionTest, LeavingWhileTheBarsFillEarnsTheBoxOnce) {
    Pending()["First_Star"] = 3;
    Arrive();
    // Half a second in, the bars are still filling when the lobby is loaded again.
    driver->Wait(0.5);
    Arrive();
    EXPECT_TRUE(IsFromBox(Collect(), "box1"));
    driver->Wait(1);
    EXPECT_EQ(OpenPopups(), Names{});
}

TEST_F(MissionTest, BoxesLeftUnopenedWhenTheGameEndsOpenInTheLobbyNextTime) {
    User().mission_infos = {{"First_Star", 19}, {"Second_Red", 1499}, {"Third_Item", 199}};
    Pending() = {{"First_Star", 1}, {"Second_Red", 1}, {"Third_Item", 1}};
    Arrive();
    AwaitPopup("RewardPopup");
    // The first box is paid by the time its popup shows, so only the other two are added at the
    // end.
    const Holdings withFirst = Owned();
    Restart();

    Arrive();
    const std::vector<Reward> second = Collect(), third = Collect();
    EXPECT_TRUE(IsFromBox(second, "box2"));
    EXPECT_TRUE(IsFromBox(third, "box3"));
    EXPECT_THAT(User().mission_infos, testing::Each(Pair(testing::_, 0)));
    ExpectOwnedAfterRestart(Plus(Plus(withFirst, second), third));
    Arrive();
    driver->Wait(3);
    EXPECT_EQ(OpenPopups(), Names{}) << "no box is opened twice";
}

TEST_F(MissionTest, ANewColourFollowsTheSeedAndLeavesTheGamesChanceAlone) {
    // A first win draws the colour mission, and a met one draws the next; neither may change the game's
    // chance, and each is the same again from the same seed.
    const std::vector<std::pair<std::string, std::function<void()>>> draws = {
        {"a first win",
         [] {
             User().mission_infos.clear();
             MissionMgr::Get()->OnLevelWon(1);
         }},
        {"a met mission",
         [] {
             // 1495 + 5 meets the goal of 1500 exactly.
             Pending() = {{"Second_Red", 5}};
             MissionMgr::Get()->SetMissionCount();
         }},
    };
    for (const auto& [name, draw] : draws) {
        std::vector<std::string> colors;
        for (int game = 0; game < 2; ++game) {
            User().mission_infos = {{"First_Star", 0}, {"Second_Red", 1495}, {"Third_Item", 0}};
            Pending().clear();
            Random::SeedAll(11);
            // A copy of the generator: its next value is what the game would draw had draw() not
            // touched it.
            Random chance = Random::Rules();
            draw();
            EXPECT_EQ(Random::Rules().Value(), chance.Value()) << name;
            for (const auto& [key, progress] : User().mission_infos) {
                if (key.starts_with("Second_")) colors.push_back(key);
            }
        }
        ASSERT_EQ(colors.size(), 2u) << name;
        EXPECT_EQ(colors[0], colors[1]) << name;
    }
}

TEST_F(MissionTest, AnUnknownColourCountsNothing) {
    // Neither the unknown colour nor the extra key moves, while the stars beside them still rise
    // by 3.
    User().mission_infos = {{"First_Star", 0}, {"Second_Mauve", 4}, {"Third_Item", 0}, {"Fourth", 1}};
    Win(5);
    EnterLobby();
    driver->Wait(2);
    EXPECT_EQ(User().mission_infos,
              (Progress{{"First_Star", 3}, {"Second_Mauve", 4}, {"Third_Item", 0}, {"Fourth", 1}}));
}

}  // namespace
