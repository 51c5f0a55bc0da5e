#include <array>
#include <limits>

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Camera.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/PlayTest.h"

using namespace Corvalis;
using Booster = PurchasableBoosterBubbleType;
using enum ColorBubbleType;

namespace {

class LauncherTest : public PlayTest {
protected:
    static std::pair<ColorBubbleType, ColorBubbleType> Loaded() {
        const ColorBubble* secondary = Launcher().SecondaryBubble();
        return {Launcher().PrimaryBubble()->Type, secondary ? secondary->Type : NONE};
    }

    static auto CountCovers(CoverType cover) {
        return std::ranges::count(Logic().level->GetBubbles(), cover, &Bubble::coverType);
    }
};

TEST_F(LauncherTest, ItDealsTheScriptSwapsOnATouchAndDropsAColourThatHasGone) {
    Enter("shots 3\nscript R B R\nB . . . R R . . . . B\n");
    EXPECT_EQ(Loaded(), std::pair(Red, Blue));
    SwapBubbles(*driver);
    EXPECT_EQ(Loaded(), std::pair(Blue, Red));
    EXPECT_EQ(Launcher().NumBubblesLeft(), 3);

    SwapBubbles(*driver);
    ShootInto({0, 3});
    EXPECT_EQ(Loaded(), std::pair(Blue, Blue));
    ShootInto({0, 5});
    EXPECT_EQ(Loaded(), std::pair(Blue, NONE));
    Launcher().AddBubble(2);
    EXPECT_EQ(Loaded(), std::pair(Blue, Blue));
}

TEST_F(LauncherTest, AScriptedTwoColourBubbleStaysWhileEitherHalfIsOnTheBoard) {
    Enter("shots 4\nscript R GY PS R\nY . . . R R G G . . Y\n");
    ShootInto({0, 3});
    // Green and yellow are still there, pink and sky are not.
    ASSERT_EQ(Launcher().PrimaryBubble()->Type, GreenYellow);
    EXPECT_THAT((std::array{Yellow, Green}), testing::Contains(Launcher().SecondaryBubble()->Type));
    // It pops the greens by its green half, and its yellow half stays.
    ShootInto({0, 5});
    EXPECT_EQ(Board(), "Y....Y....Y");
}

TEST_F(LauncherTest, AnUndoneShotLeavesTheScriptToBeDealtInItsOrder) {
    // Nothing pops where the shots land, so the board keeps every colour of the script.
    Enter("shots 9\nscript R B GY P S\nR B G Y P S R B G Y P\n");
    ShootInto({1, 3});
    ASSERT_EQ(Loaded(), std::pair(Blue, GreenYellow));
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Loaded(), std::pair(Red, Blue));

    // The two-colour bubble that the undone shot brought in comes back next, and the rest after it.
    ShootInto({1, 3});
    EXPECT_EQ(Loaded(), std::pair(Blue, GreenYellow));
    ShootInto({1, 5});
    EXPECT_EQ(Loaded(), std::pair(GreenYellow, Pink));
    SwapBubbles(*driver);
    ShootInto({1, 7});
    EXPECT_EQ(Loaded(), std::pair(GreenYellow, Sky));

    // Bubbles dealt after the shot, as a continue deals them, are neither skipped nor dealt twice.
    Enter("shots 1\nscript R B G Y\nR B G Y P S R B G Y P\n");
    ShootInto({1, 3});
    ASSERT_EQ(Screen().losses, 1);
    Logic().ContinueGame(4);
    driver->Wait(0.6);
    ASSERT_EQ(Loaded(), std::pair(Blue, Green));
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Loaded(), std::pair(Red, Blue));
    ShootInto({1, 3});
    EXPECT_EQ(Loaded(), std::pair(Blue, Green));
    ShootInto({1, 5});
    EXPECT_EQ(Loaded(), std::pair(Green, Yellow));
}

TEST_F(LauncherTest, ABoosterIsUnloadedByATouchAndCostsAShotWhenFired) {
    Enter("shots 2\nscript R B\nR B . . . G . . . . B\n");
    ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(Booster::Bomb));
    // The bubble behind it asks for a swap, which the loaded booster refuses.
    driver->TapAt(Camera::MainView().WorldToScreen(Launcher().SecondaryBubble()->Position()));
    driver->Wait(0.3);
    EXPECT_NE(Launcher().LoadedBooster(), nullptr);
    EXPECT_EQ(Loaded(), std::pair(Red, Blue));
    SwapBubbles(*driver);
    EXPECT_EQ(Launcher().CurrentBubble(), Launcher().PrimaryBubble());
    EXPECT_EQ(Loaded(), std::pair(Red, Blue));

    ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(Booster::Bomb));
    ShootInto({0, 6});
    EXPECT_EQ(Loaded(), std::pair(Red, NONE));
    EXPECT_EQ(Logic().ColorBubDestroyCount[static_cast<int>(Blue)], 0);
}

TEST_F(LauncherTest, ChosenJoltsAreSpentOnceAndLaidEvenOnACoveredBoard) {
    Enter("R B\n");
    auto& stock = UserInfoMgr::UserInfo().num_starting_boosters;
    stock = {{"Spark", 1}, {"FlashJolt", 0}};
    for (const CoverType jolt : {CoverType::Spark, CoverType::FlashJolt})
        Preferences::SetInt(PlayKey::StartingBooster(jolt), 1);
    Preferences::SetInt(PlayKey::kStartingBoostersAd, 1);

    Enter("R Bw Gw Rw Bw Gw # # #\n");
    EXPECT_EQ(CountCovers(CoverType::Spark), 3);
    EXPECT_EQ(CountCovers(CoverType::FlashJolt), 2);
    EXPECT_EQ(CountCovers(CoverType::Web), 1);
    EXPECT_EQ(stock["Spark"] + stock["FlashJolt"], 0);

    Logic().RestartGame(START_TYPE::ST_RESTART);
    AwaitTurn(*driver);
    EXPECT_EQ(CountCovers(CoverType::Web), 5);
    EXPECT_EQ(Preferences::GetInt(PlayKey::StageStart(0)), 3);

    // A count that a damaged or edited store left at its limit stays there, in place of wrapping round.
    Preferences::SetInt(PlayKey::StageStart(0), std::numeric_limits<int>::max());
    Logic().RestartGame(START_TYPE::ST_RESTART);
    AwaitTurn(*driver);
    EXPECT_EQ(Preferences::GetInt(PlayKey::StageStart(0)), std::numeric_limits<int>::max());
}

TEST_F(LauncherTest, AChosenJoltThatFindsNoBubbleIsNotPaidFor) {
    Enter("R B\n");
    auto& stock = UserInfoMgr::UserInfo().num_starting_boosters;
    for (const CoverType jolt : {CoverType::Spark, CoverType::FlashJolt})
        Preferences::SetInt(PlayKey::StartingBooster(jolt), 1);

    // One colour bubble: the rainbow jolt takes it, and the flash jolt stays in stock.
    stock = {{"Spark", 2}, {"FlashJolt", 2}};
    Enter("R # # # # # # # # # #\n");
    EXPECT_EQ(CountCovers(CoverType::Spark), 1);
    EXPECT_EQ(CountCovers(CoverType::FlashJolt), 0);
    EXPECT_EQ(stock["Spark"], 1);
    EXPECT_EQ(stock["FlashJolt"], 2);

    // With the advert's two of each, the free ones go without before a paid one is lost.
    stock = {{"Spark", 2}, {"FlashJolt", 2}};
    Preferences::SetInt(PlayKey::kStartingBoostersAd, 1);
    Enter("R G B Y # # # # # # #\n");
    EXPECT_EQ(CountCovers(CoverType::Spark), 3);
    EXPECT_EQ(CountCovers(CoverType::FlashJolt), 1);
    EXPECT_EQ(stock["Spark"], 1);
    EXPECT_EQ(stock["FlashJolt"], 2);
}

}  // namespace
