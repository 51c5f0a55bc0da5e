/*
 * Covers the season ladder: bubbles raise the level, a level can open a free and a premium reward,
 * and the premium one needs the bought pass. Some tests call the manager directly; others set the
 * record, open the popup from the lobby and claim through its buttons, then check what the screen
 * still offers and what the record keeps. The season comes from the server's event dates, and its
 * end resets level, claims and pass together.
 */
#include "LiveOpsTest.h"
#include "engine/animation/Skeleton.h"
#include "foundation/util/DateText.h"
#include "liveops/pass/PremiumPassItem.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/rewards/RewardObj.h"

namespace {

using namespace std::chrono_literals;
using testing::Each;

struct PremiumPassTest : LiveOpsTest {
    static PremiumPassMgr& Pass() { return *PremiumPassMgr::Get(); }

    static SceneObject& Track(int level, std::string_view track) {
        // Relies on the items being found in ladder order, level 1 first, and on the popup being
        // open; at() throws for a level without an item.
        return *World::Get().FindComponents<PremiumPassItem>().at(level - 1)->Object().Find(track);
    }
    static bool IsClaimable(int level, std::string_view track) {
        return Track(level, track).Find("Claim")->IsActive();
    }

    std::vector<Reward> Claim(int level, std::string_view track) {
        driver->Wait(0.4);
        // The items share this handler, so the tap has to be aimed inside one track.
        TapIn(Track(level, track), "OnGetButtonPressed");
        return Collect();
    }

    void OpenPass() {
        EnterLobby();
        Open("OnPassButtonPressed", "PremiumPassPopup");
    }
};

TEST_F(PremiumPassTest, AWinRaisesOneLevelAtMostAndNoneAtTheTop) {
    const auto after = [](int popped) {
        Pass().AddBubbles(popped);
        return std::pair(User().premium_pass_level, User().premium_pass_bubble_count);
    };
    // The count held by level 2 is the price of going from 1 to 2.
    const int needed = Pass().GetLevelInfo(2)->count;
    EXPECT_EQ(after(needed - 1), std::pair(1, needed - 1));
    EXPECT_EQ(after(1), std::pair(2, 0));
    // One win buys one level: the surplus of 9999 is dropped and the count starts at 0.
    EXPECT_EQ(after(9999), std::pair(3, 0));
    User().premium_pass_level = Pass().MaxLevel();
    EXPECT_EQ(after(9999), std::pair(25, 0));
    EXPECT_EQ(Pass().GetLevelInfo(99)->level, 25);
}

TEST_F(PremiumPassTest, OnlyAFirstClearCountsItsBubbles) {
    Win(5);
    const int counted = User().premium_pass_bubble_count;
    EXPECT_GE(counted, 11);
    Win(5);
    Restart();
    EXPECT_EQ(User().premium_pass_bubble_count, counted);
}

TEST_F(PremiumPassTest, SeasonsLastFourteenDays) {
    auto& events = UserInfoMgr::SrvInfo().events;
    // Fourteen days are 336 hours: at 335 the first season still runs, at 336 the second begins.
    for (const auto& [age, season] : {std::pair{0h, 1}, {335h, 1}, {336h, 2}}) {
        events = {{.name = "ET_PREPASS", .start = DateToText(UserInfo::Now() - age), .until = "2200-01-01"}};
        EXPECT_EQ(PremiumPassMgr::GetSeason(), season);
    }
    events.clear();
    EXPECT_EQ(PremiumPassMgr::GetSeason(), 0);
}

TEST_F(PremiumPassTest, ASeasonPaysBothTracksAndItsEndTakesTheLadderAndThePass) {
    Holdings expected = Owned();
    User().premium_pass_level = 5;
    OpenPass();
    EXPECT_FALSE(IsClaimable(4, "Free")) << "it has no free reward";
    EXPECT_FALSE(IsClaimable(5, "Premium"));
    EXPECT_FALSE(IsClaimable(6, "Free"));
    const PremiumPassLevel fifth = *Pass().GetLevelInfo(5);
    EXPECT_EQ(Claim(5, "Free"), fifth.free_rewards);

    Tap("OnBuyButtonPressed");
    driver->WaitUntil([] { return IsClaimable(5, "Premium"); }, "the pass");
    EXPECT_FALSE(CanTap("OnBuyButtonPressed"));
    EXPECT_EQ(Claim(5, "Premium"), fifth.pre_rewards);
    expected = Plus(Plus(expected, fifth.free_rewards), fifth.pre_rewards);
    ExpectOwnedAfterRestart(expected);

    // Thirteen days on, the claims at level 5 still stand and level 4 is still open; the day after
    // that completes the fourteen and ends the season.
    driver->Away(13 * kDay);
    OpenPass();
    EXPECT_FALSE(IsClaimable(5, "Free") || IsClaimable(5, "Premium"));
    EXPECT_TRUE(IsClaimable(4, "Premium"));

    driver->Away(kDay);
    OpenPass();
    EXPECT_EQ(Text("PassLevel"), "1");
    EXPECT_TRUE(CanTap("OnBuyButtonPressed"));
    // The premium reward left at level 4 is not paid out, and what was claimed stays.
    ExpectOwnedAfterRestart(expected);
    EXPECT_FALSE(User().isBuySeasonPass());
    EXPECT_EQ(User().premium_pass_level, 1);
    EXPECT_THAT(User().received_free_rewards, Each(false));
    EXPECT_THAT(User().received_premium_rewards, Each(false));
}

TEST_F(PremiumPassTest, WithoutSeasonDatesOrEnoughFlagsTheLadderStillPays) {
    UserInfoMgr::SrvInfo().SeasonInfo.reset();
    User().premium_pass_level = 40;
    // One flag for a ladder of 25 levels: the missing ones count as not received, and a claim at
    // 25 still has to be remembered.
    User().received_free_rewards = User().received_premium_rewards = {true};
    OpenPass();
    driver->Settle();
    EXPECT_EQ(Text("PremiumPassPopup/Progress/Amount"), "Max");
    EXPECT_FALSE(CanTap("OnBuyButtonPressed"));
    EXPECT_EQ(Claim(25, "Free"), Pass().GetLevelInfo(25)->free_rewards);
    EXPECT_FALSE(IsClaimable(25, "Free"));
    EXPECT_EQ(User().premium_pass_level, 40);
}

TEST_F(PremiumPassTest, ABoostersIconMovesAndAnyOtherIsLeftAsItIs) {
    OpenPass();
    Skeleton& icon = World::Get().FindComponent<RewardObj>()->Spine();
    // The order matters: the three names in the middle must leave the skeleton that FireBall set
    // just before them.
    for (const auto& [type, skeleton] : {std::pair{"FireBall", "Items/FireBall"},
                                         {"Gold", "Items/FireBall"},
                                         {"Undo", "Items/FireBall"},
                                         {"box1", "Items/FireBall"},
                                         {"NukeBomb", "Items/NukeBomb"}}) {
        PremiumPassItem::SetSpineIcon(icon, type);
        EXPECT_EQ(icon.data.Name(), skeleton) << type;
        EXPECT_EQ(icon.CurrentClip(), "none") << type;
    }

    int boosters = 0;
    for (const auto* reward : World::Get().FindComponents<RewardObj>()) {
        if (reward->type != "Bomb" && reward->type != "HorizontalBomb") continue;
        ++boosters;
        EXPECT_EQ(reward->Spine().data.Name(), "Items/" + reward->type);
        EXPECT_TRUE(reward->Spine().IsPlaying());
    }
    // Keeps the loop from passing on a popup that shows neither bomb.
    EXPECT_GT(boosters, 0);
}

}  // namespace
