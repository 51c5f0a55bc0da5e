// What a new player meets in the first levels and on the way between them.

#include "JourneyTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Camera.h"
#include "foundation/screens/Transition.h"
#include "frontend/lobby/LevelScreen.h"
#include "frontend/popups/SpineImagePopup.h"

using namespace Corvalis;

namespace {

struct FirstStepsTest : JourneyTest {
    /// Starts the level, and stops at the first thing that it says.
    void Begin(int number, std::string_view map = kBoard) {
        Shelve(number, map);
        User().last_selected_level = number;
        driver->LoadScene(std::string(SceneName::kGame));
        Rest();
    }
    /// A point of the world, in the driver's pixels.
    static Vec2 OnScreen(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

    static constexpr std::string_view kBoard = "shots 9\nr B G Y B G Y B G Y B\n Y P S P S P S P S P";
};

TEST_F(FirstStepsTest, TheTouchThatEndsTheAimingDemonstrationAimsAndShoots) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        Begin(level);
        // Past the words, to the demonstration's "Tap to play".
        Back();
        if (level == 2) Back();
        ASSERT_FALSE(OpenPopups().empty());

        // A flick, over before the popup's dimming has faded.
        const Vec2 launcher = PlayerBubbles::Inst->PrimaryPosInUI();
        driver->Drag(OnScreen(launcher + Vec2{0, 3}), OnScreen(launcher + Vec2{1, 5}), 0.15);
        Rest();
        EXPECT_TRUE(OpenPopups().empty());
        EXPECT_EQ(Rules().totalShootCount, 1);
    }
}

TEST_F(FirstStepsTest, TheNextLevelsStartPopupSentAwayFromTheLevelStaysAwayOnTheMap) {
    Enter(7, kEasyWin);
    Shelve(8, kEasyWin);
    ShootUp();
    Press("OnNextButtonPressed");
    ASSERT_THAT(OpenPopups(), testing::ElementsAre("StartGamePopup"));
    Back();
    ASSERT_EQ(Scenes::Current(), SceneName::kLobby);
    // The map's own popups come first; each is sent away as it opens.
    for (int second = 0; second < 8; ++second) {
        driver->Wait(1);
        const auto popups = OpenPopups();
        ASSERT_THAT(popups, testing::Not(testing::Contains("StartGamePopup"))) << second << " s on the map";
        if (!popups.empty()) Back();
    }
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("StartGamePopup")));
}

TEST_F(FirstStepsTest, AKindsPictureIsShownOnceInAnAttemptAndAgainOnTheNextVisit) {
    Begin(9);
    EXPECT_THAT(OpenPopups(), testing::Contains("TutorialPopup"));
    Back();
    ASSERT_TRUE(CanShoot());

    Rules().RestartGame(START_TYPE::ST_RESTART);
    Rest();
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("TutorialPopup")));
    EXPECT_TRUE(CanShoot());

    Begin(9);
    EXPECT_THAT(OpenPopups(), testing::Contains("TutorialPopup"));
}

TEST_F(FirstStepsTest, TheGoalBannerWaitsUntilTheLevelIsUncovered) {
    Shelve(7, kEasyWin);
    User().next_level = 7;
    driver->LoadScene(std::string(SceneName::kLobby));
    Rest();
    while (!OpenPopups().empty()) Back();
    LevelScreen::StartLevelPop(7);
    Rest();
    driver->Tap("OnPlayButtonPressed");

    bool wasCovered = false;
    for (int frame = 0; frame < 300 && (!wasCovered || Transition::IsIng()); ++frame) {
        driver->Step();
        wasCovered = wasCovered || Transition::IsIng();
        const Skeleton* banner = SpineImagePopup::Inst
                                     ? SpineImagePopup::Inst->Object().GetComponentInChildren<Skeleton>()
                                     : nullptr;
        if (Transition::IsIng())
            EXPECT_FALSE(banner && banner->Object().IsActiveInScene()) << "frame " << frame;
    }
    ASSERT_TRUE(wasCovered);
    driver->Settle();
    EXPECT_TRUE(Rules().GameStarted);
}

}  // namespace
