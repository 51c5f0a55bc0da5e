/*
 * Checks the popup that starts a level: which jolts it offers, how they are bought, earned and
 * spent, and what else it shows. Most tests open it over a running level, press its buttons and
 * then look at the player's data or count the covers on the new board. The player's data must be
 * set before the popup opens if the popup is to show it.
 */
#include <algorithm>

#include "JourneyTest.h"
#include "backend/economy/CoinsSystem.h"
#include "board/bubbles/Bubble.h"
#include "engine/tween/Tweener.h"
#include "ingame/start/StartGamePopup.h"
#include "platform/Settings.h"

using namespace Corvalis;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr std::string_view kWideBoard = "R B G Y B G Y B G Y B\n Y P S P S P S P S P";

/// The start popup of the level after `level`, over the game screen.
struct StartTest : JourneyTest {
    // Reach(14) opens the popup of level 15. Level 5 is merely the game screen underneath, so
    // next_level is moved on by hand.
    void Reach(int level) {
        Shelve(level + 1, kWideBoard);
        Enter(5, kEasyWin);
        User().next_level = level + 1;
        StartGamePopup::Pop(level + 1);
        Rest();
    }
    static int CountOnBoard(CoverType cover) {
        return std::ranges::count(World::Get().FindComponents<Bubble>(), cover, &Bubble::coverType);
    }
};

TEST_F(StartTest, AJoltUnlocksWithThreeFreeOnesAndIsSpentAtAStartInPlace) {
    Reach(14);
    EXPECT_THAT(ControlNames(), Not(Contains("FlashJolt")));
    EXPECT_EQ(User().num_starting_boosters["FlashJolt"], UserInfo::kNotGiven);
    EXPECT_EQ(TextOf("RainbowJolt/Count"), "3");

    Press("RainbowJolt");
    Press("OnPlayButtonPressed");
    AwaitTurn(*driver);
    // The button called RainbowJolt puts a Spark on the board and is counted under "Spark". One of
    // the three free ones is spent, which leaves 2.
    EXPECT_EQ(CountOnBoard(CoverType::Spark), 1);
    EXPECT_EQ(CountOnBoard(CoverType::FlashJolt), 0);
    EXPECT_EQ(User().num_starting_boosters["Spark"], 2);
}

TEST_F(StartTest, AJoltThatHasRunOutIsBoughtAndTicked) {
    // Zero differs from kNotGiven: it marks a jolt that was had and used up, so the unlocking must
    // not hand out free ones.
    User().num_starting_boosters["FlashJolt"] = 0;
    Reach(26);
    // The price is 250. With 249 the coin shop opens instead; with 260 the purchase leaves 10.
    User().num_coins = 249;
    Press("FlashJolt");
    Press("OnBuyButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup", "BuyCoinsPopup"));

    User().num_coins = 260;
    Back();
    EXPECT_EQ(TextOf("Ribbon/Title"), "Flash jolt");
    Press("OnBuyButtonPressed");
    EXPECT_EQ(CoinsSystem::Coins(), 10);
    EXPECT_TRUE(Part("FlashJolt/Check").IsActive());
    driver->Restart();
    // Ticked but not yet spent, the three bought jolts must all survive a restart.
    EXPECT_EQ(User().num_starting_boosters["FlashJolt"], 3);
}

TEST_F(StartTest, OnlyAnAdvertWatchedToItsEndEarnsJolts) {
    Reach(6);
    Settings::Set("offline", "true");
    Press("OnPlayWithJoltButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup", "AlertPopup"));
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_EQ(LockCount(), 0);

    Settings::Set("offline", "false");
    driver->Tap("OnPlayWithJoltButtonPressed");
    driver->Wait(1);
    // Leaving the advert early earns nothing and must give its lock back, as the failed attempt
    // without a network does.
    Press("OnLeaveAdvertPressed");
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_EQ(LockCount(), 0);

    Press("OnPlayWithJoltButtonPressed");
    AwaitTurn(*driver);
    EXPECT_EQ(CountOnBoard(CoverType::Spark), 2);
    EXPECT_EQ(CountOnBoard(CoverType::FlashJolt), 2);
}

TEST_F(StartTest, ItShowsEarlierStarsAndTheWelcomeBackGift) {
    Enter(5, kEasyWin);
    User().SetLevelStar(5, 2);
    User().welcomeback_bubble = 5;
    StartGamePopup::Pop(5);
    Rest();
    EXPECT_TRUE(Part("Star2").IsActive());
    EXPECT_FALSE(Part("Star3").IsActive());
    EXPECT_TRUE(Part("WelcomeBack").IsActive());
    EXPECT_EQ(TextOf("WelcomeBack/Extra"), "+5");
}

TEST_F(StartTest, OnlyTheStreaksOwnMarkerMoves) {
    Enter(5, kEasyWin);
    driver->Show("Popups/StartGameJoltPopup");
    Rest();
    // A streak of 7 still moves the third marker, the highest there is, and a streak of 0 matches
    // none.
    for (const auto& [streak, moving] : {std::pair{2, "Jolt2"}, {7, "Jolt3"}, {0, ""}}) {
        User().joltEventLevel = streak;
        Press("OnClickInfomation");
        for (const std::string_view marker : {"Jolt1", "Jolt2", "Jolt3"})
            EXPECT_EQ(Part(marker).GetComponentInChildren<Tweener>()->IsPlaying(), marker == moving)
                << streak;
        Back();
    }
}

}  // namespace
