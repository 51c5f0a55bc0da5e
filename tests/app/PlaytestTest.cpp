/*
 * Drives the game by the text commands of the playtest tool and checks both their effects and
 * their errors. Each test starts in the Workbench scene at 540 by 960, and many open the Sample
 * popup over it. Do expects a command to succeed, while ErrorOf returns the reason it failed.
 * Commands run in order on one driver, so a test depends on the state that its earlier lines left.
 */
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Clock.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Toggle.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/ui/AnimatedButton.h"
#include "platform/Preferences.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PlaytestTest : public GameTest {
protected:
    // The base class has made the driver by the time this body runs, so a command can be given
    // here.
    PlaytestTest() : GameTest({.width = 540, .height = 960}) { Do("scene Workbench"); }

    Json Do(std::string_view line) {
        Json answer = RunCommand(*driver, line);
        // EXPECT rather than ASSERT, because a fatal check cannot be used in a function that
        // returns a value or in a constructor.
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }
    // Empty when the command succeeded, so a test for a refusal must look for some text.
    std::string ErrorOf(std::string_view line) { return RunCommand(*driver, line).value("error", ""); }
    void OpenSample() {
        Do("show Popups/Sample");
        Do("settle");
    }
};

TEST_F(PlaytestTest, ControlsGoByTheirHandlerUnlessTheyShareIt) {
    EXPECT_THAT(ControlNames(), Contains("Play"));
    OpenSample();
    EXPECT_EQ(Do("state")["popups"], Json::array({"Popup"}));
    // ElementsAre fixes the order and allows nothing more: the scene's own controls, such as Play,
    // are not listed while the popup covers them.
    EXPECT_THAT(ControlNames(), ElementsAre("Language", "Sound", "Again", "Next", "CloseButton"));
    Do("tap Next");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PlaytestTest, ATapFailsForWhatAFingerCouldNotReach) {
    World::Get().Find("Gift")->SetActive(false);
    World::Get().Find("Video")->SetLocalPosition({2000, 0});
    EXPECT_THAT(ErrorOf("tap Gift"), HasSubstr("hidden"));
    EXPECT_THAT(ErrorOf("tap Video"), HasSubstr("off screen"));
    EXPECT_THAT(ErrorOf("tap Nothing"), HasSubstr("no control"));
    OpenSample();
    EXPECT_THAT(ErrorOf("tap Settings"), HasSubstr("covered"));
    // With the popup closed and settled, the same tap that was refused as covered goes through.
    Do("back");
    Do("settle");
    Do("tap Settings");
}

TEST_F(PlaytestTest, TouchesCountPixelsFromTheTopLeftAndAPauseCancelsThem) {
    int clicks = 0;
    Find<AnimatedButton>("Settings").onClick.Add(nullptr, [&] { ++clicks; });
    const DateTime before = WallClock::UtcNow();
    // On a screen 540 wide, 495 40 is 45 pixels from the right edge and 40 from the top, on the
    // Settings button. The hour away comes between press and release, so the release must not
    // count as a click.
    for (const char* line : {"touch down 495 40", "away 3600", "touch up 495 40", "wait 1"}) Do(line);
    EXPECT_EQ(clicks, 0);
    // The wait adds a second to the 3600 away; rounding down to whole minutes drops it and leaves
    // 60.
    EXPECT_EQ(std::chrono::floor<std::chrono::minutes>(WallClock::UtcNow() - before).count(), 60);
    // The same touch without the pause does click, which shows that the position was right above.
    for (const char* line : {"touch down 495 40", "touch up 495 40", "wait 1"}) Do(line);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlaytestTest, MistypedCommandsAreRefused) {
    // Unknown commands, missing, surplus or non-numeric arguments, a negative time, a fraction
    // where a count belongs, and names or paths that do not exist.
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "touch sideways 1 1",
          "touch down 1", "monkey 1.5", "scene Nowhere", "show Nothing", "screenshot /no/such/x.png"})
        EXPECT_THAT(ErrorOf(line), Not(IsEmpty())) << line;
}

TEST_F(PlaytestTest, AFaultOrALockThatNeverLiftsFailsTheCommand) {
    // Set before the handler throws, as this test causes its fault on purpose.
    expectsFaults = true;
    Find<AnimatedButton>("Gift").onClick.Add(nullptr, [] { throw std::runtime_error("out of gifts"); });
    EXPECT_THAT(ErrorOf("tap Gift"), HasSubstr("out of gifts"));
    // The fault failed only the command during which it was thrown; the next one succeeds.
    Do("settle");

    // Nothing releases this lock, so each command has to give up with an error instead of waiting
    // on.
    BaseScreen::currBaseScreen->LockInput();
    EXPECT_THAT(ErrorOf("settle"), HasSubstr("locked"));
    EXPECT_THAT(ErrorOf("monkey 3"), HasSubstr("locked"));
}

TEST_F(PlaytestTest, AButtonThatBlinksForEverIsTheGameWaiting) {
    // As one does behind a character that bobs in front of it: what can be reached keeps going back to the
    // same.
    SceneObject& gift = *World::Get().Find("Gift");
    // The function schedules itself again every 0.3 seconds and captures its own variable by
    // reference, so blink must outlive the last command that runs frames.
    std::function<void()> blink = [&] {
        gift.SetActive(!gift.IsActive());
        DelayedCall::Get()->call(nullptr, 0.3f, blink);
    };
    blink();
    Do("settle");
    Do("settle");
}

TEST_F(PlaytestTest, AQuitStartsTheGameAgainOnTheSameData) {
    Preferences::SetInt("kept", 7);
    Application::Quit();
    // Gives the game frames in which to act on the quit. Afterwards it stands in another scene
    // than Workbench, while the preference is still there.
    Do("wait 0.1");
    EXPECT_EQ(driver->QuitCount(), 1);
    EXPECT_NE(Do("state")["scene"], "Workbench");
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
}

TEST_F(PlaytestTest, TheDropDownUnfoldsOverItsNeighboursAndReportsOnlyAChange) {
    OpenSample();
    std::vector<int> chosen;
    Find<DropDown>("Language").onValueChanged.Add(nullptr, [&](int index) { chosen.push_back(index); });
    Do("tap Language");
    EXPECT_THAT(ErrorOf("tap Sound"), HasSubstr("covered"));
    EXPECT_THAT(ErrorOf("tap Option9"), HasSubstr("covered"));
    // Option8 is chosen twice but reported once, because the second choice changes nothing: 5, 8
    // and not 5, 8, 8.
    for (const char* line : {"tap Option5", "tap Language", "tap Option8", "tap Language", "tap Option8"})
        Do(line);
    EXPECT_THAT(chosen, ElementsAre(5, 8));

    // A touch in the corner, outside the unfolded list, folds it without choosing, and Sound can
    // be tapped again.
    for (const char* line : {"tap Language", "touch down 5 5", "touch up 5 5", "tap Sound"}) Do(line);
    EXPECT_FALSE(Find<Toggle>("Sample/Sound").IsOn());
}

}  // namespace
