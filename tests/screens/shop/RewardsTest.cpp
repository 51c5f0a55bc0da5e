/*
 * Follows rewards from the contents of a gift box to the player's goods. Plain tests check how a
 * roll picks an outcome and how amounts are written in each language; the others open RewardPopup
 * with a prize and compare its icons, the coin counter and the saved record. Rewards are granted
 * when the popup takes them, while the counter on screen catches up later, so the two are checked
 * separately.
 */
#include "engine/text/Localization.h"
#include "foundation/util/NumberText.h"
#include "liveops/missions/MissionMgr.h"
#include "liveops/rewards/GiftBoxInfoMgr.h"
#include "liveops/rewards/RewardObj.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/CoinCounter.h"
#include "screens/shop/ShopTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class RewardsTest : public ShopTest {
protected:
    using Rewards = std::vector<Reward>;

    // A template because SetInfo accepts a box name, a single reward, a list or a daily bonus. The
    // lambda keeps its own copy of the prize. The wait lets the popup finish opening before its
    // icons are read.
    template <class Prize>
    void Give(Prize prize, bool isVip) {
        RewardPopup::Pop([=](RewardPopup* popup) { popup->SetInfo(prize, isVip); });
        driver->Wait(3);
    }
    // One outcome at 100 percent makes every roll give this content, so a test can rely on it. An
    // existing box is overwritten.
    static void FillBox(std::string_view box, Reward content) {
        GiftBoxInfoMgr::Get()->GetInfo(box)->rewards = {{100, {content}}};
    }
    static Rewards Shown() {
        Rewards shown;
        for (RewardObj* icon : BaseScreen::GetPopup<RewardPopup>()->rewardObjArray)
            shown.push_back({icon->type, icon->amount});
        return shown;
    }
    static std::string CoinsShown() {
        return World::Get()
            .FindComponent<CoinCounter>()
            ->Object()
            .Find("Amount")
            ->GetComponent<Label>()
            ->Text();
    }
};

TEST(GiftBoxTest, RollsCountFromTheRarestOutcome) {
    // Ordered from the rarest, 10 percent takes rolls 0 to 9, 30 percent takes 10 to 39 and 60
    // percent takes 40 to 99, whatever the order of the list.
    BoxGradeInfo box{"box1", {{60, {}}, {10, {}}, {30, {}}}};
    for (const auto& [roll, percent] : {std::pair{0, 10}, {9, 10}, {10, 30}, {39, 30}, {40, 60}, {99, 60}})
        EXPECT_EQ(box.OutcomeOf(roll)->percent, percent) << roll;

    // These add up to only 70, so a roll of 70 lies past both shares and still gets an outcome,
    // the one of 20. An empty box gives null.
    box.rewards = {{50, {}}, {20, {}}};
    EXPECT_EQ(box.OutcomeOf(70)->percent, 20);
    box.rewards.clear();
    EXPECT_EQ(box.OutcomeOf(0), nullptr);
}

TEST(NumberTextTest, GroupsThousandsAsThePlayersLanguageDoes) {
    struct Case {
        const char* language;
        int64_t number;
        const char* text;
    };
    // Spanish leaves four digits ungrouped but groups five, and French and Russian separate with a
    // no-break space, so these rows cannot share one rule.
    for (const Case& c : {Case{"English (United States)", 0, "0"},
                          {"English (United States)", 999, "999"},
                          {"English (United States)", 1000, "1,000"},
                          {"English (United States)", -123456, "-123,456"},
                          {"English (United States)", 1234567, "1,234,567"},
                          {"German (Germany)", 9460, "9.460"},
                          {"German (Germany)", -1234567, "-1.234.567"},
                          {"Spanish", 4000, "4000"},
                          {"Spanish", 24420, "24.420"},
                          {"French", 24420, "24\u00a0420"},
                          {"Russian", 1000, "1\u00a0000"},
                          {"Turkish", 1000, "1.000"},
                          {"Thai", 24420, "24,420"},
                          {"Arabic", 24420, "24,420"},
                          {"Korean", 24420, "24,420"}}) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(WithThousands(c.number), c.text) << c.language;
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    Localization::SetLanguage(Localization::kEnglish);
}

TEST_F(RewardsTest, EveryShippedBoxAddsUpAndHoldsRealRewards) {
    for (const char* type : {"box1", "box2", "box3", "box4"}) {
        int total = 0;
        for (const RewardDim& outcome : GiftBoxInfoMgr::Get()->GetInfo(type)->rewards) {
            // Shares must reach 100, or some rolls would fall outside them. A box inside a box is
            // ruled out too.
            total += outcome.percent;
            for (const Reward& reward : outcome.rewards)
                EXPECT_TRUE(reward.amount > 0 && !reward.IsBox() && !RewardSprite(reward.type).empty())
                    << reward.type;
        }
        EXPECT_EQ(total, 100) << type;
    }
}

TEST_F(RewardsTest, AVipsListIsDoubledAndSavedBeforeItIsCollected) {
    // The entry of zero coins gets no icon; 5 and 1 become 10 and 2. The restart comes before any
    // tap to collect, so the goods must have been saved already.
    Give(Rewards{{"Gold", 0}, {"Bomb", 5}, {"FireBall", 1}}, true);
    EXPECT_EQ(Shown(), (Rewards{{"Bomb", 10}, {"FireBall", 2}}));
    EXPECT_EQ(Says("Grid/Amount"), "x 10");
    Restart();
    EXPECT_EQ(Gained(), (Goods{0, 10, 0, 0, 2}));
}

TEST_F(RewardsTest, TheCounterWaitsForTheCoinsAndInputForTheirFlight) {
    const std::string before = CoinsShown();
    Give(DailyBonus{3, {{"Gold", 2500}}}, false);
    EXPECT_EQ(Says("Day"), "DAY 3");
    EXPECT_EQ(CoinsShown(), before);

    driver->Tap("OnCloseButtonPressed");
    // A back key during the coins' flight must be ignored: the popup stays open and the input
    // locked until they land.
    driver->Back();
    EXPECT_GT(LockCount(), 0);
    EXPECT_EQ(OpenPopups(), Popups{"RewardPopup"});
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(LockCount(), 0);
    EXPECT_EQ(Gained()[0], 2500);
    EXPECT_EQ(CoinsShown(), WithThousands(CoinsSystem::Coins()));

    UserInfoMgr::AddItemUserInfo("Gold", 7, true);
    driver->Wait(1);
    EXPECT_EQ(CoinsShown(), WithThousands(CoinsSystem::Coins())) << "coins without a popup are not held back";

    // The counter must rewrite its number when the language changes, though the amount stays the
    // same.
    const std::string english = CoinsShown();
    Localization::SetLanguage("German (Germany)");
    EXPECT_EQ(CoinsShown(), WithThousands(CoinsSystem::Coins()));
    EXPECT_NE(CoinsShown(), english);
    Localization::SetLanguage(Localization::kEnglish);
}

TEST_F(RewardsTest, ABoxWonAsAPrizeIsNeverDoubled) {
    FillBox("box1", {"Bomb", 3});
    Give(Reward{"box1", 1}, true);
    Back();
    Give(DailyBonus{7, {{"box1", 1}, {"Gold", 100}}}, true);
    // Three bombs from each of the two boxes make 6; doubling either one would give 9.
    EXPECT_EQ(Gained(), (Goods{0, 6, 0, 0, 0}));
}

TEST_F(RewardsTest, QueuedBoxesOpenInTurnAndOnlyTheFirstIsDoubled) {
    FillBox("box1", {"Bomb", 1});
    FillBox("box2", {"FireBall", 1});
    MissionMgr::Get()->RewardList = {"box1", "box2", "box1"};
    RewardPopup::Pop([](RewardPopup* popup) { popup->SetInfoList(MissionMgr::Get()->RewardList, true); });
    // Two bombs from the doubled first box and one from the third make the final 3. Each close
    // opens the next box until the mission list is empty.
    for (const Reward& expected : Rewards{{"Bomb", 2}, {"FireBall", 1}, {"Bomb", 1}}) {
        driver->Settle();
        EXPECT_EQ(OpenPopups(), Popups{"RewardPopup"});
        EXPECT_EQ(Shown(), Rewards{expected});
        Tap("OnCloseButtonPressed");
    }
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(MissionMgr::Get()->RewardList, IsEmpty());
    EXPECT_EQ(Gained(), (Goods{0, 3, 0, 0, 1}));
}

TEST_F(RewardsTest, AnUnknownBoxOrKindGrantsNothingAndStillCloses) {
    Give(std::string("box9"), false);
    EXPECT_THAT(logged, Contains(HasSubstr("box9")));
    Tap("OnCloseButtonPressed");
    // A kind that the game does not know must still leave a popup that can be closed and no lock
    // behind.
    Give(Reward{"Pony", 3}, false);
    Tap("OnCloseButtonPressed");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(LockCount(), 0);
    EXPECT_EQ(Gained(), Goods{});
}

}  // namespace
