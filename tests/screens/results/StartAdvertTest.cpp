/*
 * Interrupts the advert of the start popup at one frame after another and checks that its reward
 * still reaches the board. Each pass opens the popup afresh, watches, interrupts and then counts
 * the jolts among the bubbles. The kind of interruption is the test's parameter.
 */
#include <algorithm>

#include "JourneyTest.h"
#include "board/bubbles/Bubble.h"
#include "ingame/start/StartGamePopup.h"
#include "screens/AdvertRace.h"

using namespace Corvalis;
using namespace AdvertRace;

namespace {

constexpr std::string_view kWideBoard = "R B G Y B G Y B G Y B\n Y P S P S P S P S P";
/// Jolts are offered from here on; an advert gives two of each.
constexpr int kJoltLevel = 7;
constexpr int kJoltsOfEachKind = 2;

/// The next level's start popup over the game screen, whose lock leaves the popup's buttons working.
class StartAdvertTest : public JourneyTest, public testing::WithParamInterface<Interruption> {
protected:
    static int CountOnBoard(CoverType cover) {
        return std::ranges::count(World::Get().FindComponents<Bubble>(), cover, &Bubble::coverType);
    }
};

TEST_P(StartAdvertTest, TheJoltsComeWithTheStartTheyWereWatchedFor) {
    Shelve(kJoltLevel, kWideBoard);
    // Level 5 is only the ground under the popup; level 7 starts from there in place.
    Enter(kJoltLevel - 2, kEasyWin);
    EveryFrame([this](int frames) {
        User().next_level = kJoltLevel;
        StartGamePopup::Pop(kJoltLevel);
        Rest();
        const bool wasRewarded = WatchAndInterrupt(*driver, "OnPlayWithJoltButtonPressed",
                                                   "OnPlayButtonPressed", frames, GetParam());
        AwaitTurn(*driver);
        EXPECT_EQ(CountOnBoard(CoverType::Spark), kJoltsOfEachKind) << frames << " frames after the advert";
        EXPECT_EQ(CountOnBoard(CoverType::FlashJolt), kJoltsOfEachKind)
            << frames << " frames after the advert";
        // Tells EveryFrame() whether the reward had been given by the time of the interruption.
        // The jolts must be there in either case.
        return wasRewarded;
    });
}

INSTANTIATE_TEST_SUITE_P(StartAdvertTest, StartAdvertTest, AllInterruptions(), NameOf);

}  // namespace
