/*
 * Checks the level screen around the board: banners, input locks, the pause menu, results, the
 * score bar, goals and the welcome gift. Tests enter a scripted map, act through the driver as a
 * player would or call the screen and the rules directly, and then read popups, labels and the
 * stored record. Several of them aim at the few frames between a press and the popup that it
 * opens, or between a win and its result. There the frames stepped and the waits are part of the
 * test, and settling too early would step over the moment.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "backend/kit/KitSettings.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweener.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/util/NumberText.h"
#include "frontend/popups/SpineImagePopup.h"
#include "ingame/hud/LevelGoalWidget.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/hud/ScoreStarWidget.h"
#include "ingame/hud/ScoreWidget.h"
#include "ingame/hud/StarProgressWidget.h"
#include "ingame/results/PausePopup.h"
#include "ingame/screen/DebugStateText.h"
#include "playtest/Controls.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameScreenTest : public LevelScreenTest {
protected:
    static std::vector<bool> LitStars(SceneObject& bar) {
        std::vector<bool> lit;
        for (const auto* star : bar.GetComponentsInChildren<ScoreStarWidget>()) lit.push_back(star->IsOn());
        return lit;
    }
    // Goals are indexed in the order in which the level lists them, and at() throws for an index
    // past the last one.
    static LevelGoalWidget& Goal(size_t index) { return *LevelGoalsWidget::Inst->goalWidgets.at(index); }

    // A level of 20 shots that opens with a gift of three more, its popup shown.
    void OpenWelcomeGift() {
        // The gift is given as an attempt starts, so the record is changed after entering and the
        // level is then restarted.
        Enter(kDeepBoard, "shots 20");
        Record().welcomeback_bubble = 3;
        Rules().RestartGame(START_TYPE::ST_RESTART);
        driver->WaitUntil([] { return OpenPopups() == std::vector<std::string>{"WelcomeStartPopup"}; },
                          "the gift");
        driver->Wait(0.05);
    }

    void OpenThePauseMenu() {
        driver->Tap("OnPauseButtonPressed");
        driver->Settle();
    }

    /// Taps the control, then lets that many frames pass.
    void TapAndStep(std::string_view control, int frames) {
        // The control must be on the screen, since its point is used unchecked. Nothing is waited
        // for here, so the frames count from the tap itself.
        driver->TapAt(*FindControl(control).point);
        for (int frame = 0; frame < frames; ++frame) driver->Step();
    }

    /// Backs out of whatever is open, and checks that the level is all that is left.
    void BackOutOfThePopups() {
        // A question over the pause menu takes two steps back, and the third try is a spare. The
        // bound keeps a popup that will not close from hanging the test.
        for (int tries = 0; tries < 3 && !OpenPopups().empty(); ++tries) {
            driver->Back();
            driver->Wait(1);
        }
        ASSERT_THAT(OpenPopups(), IsEmpty());
    }
};

TEST_F(GameScreenTest, GoalsAreAnnouncedOnceForEachKindAndNothingAnswersMeanwhile) {
    Enter(kStalk, "goal color R 3\ngoal color G 2\ngoal friends");
    // Loaded again so that the announcements can be watched from their start. The two colour goals
    // are of one kind and share a banner, so three goals give two banners.
    driver->LoadScene(std::string(SceneName::kGame));
    driver->Wait(0.3);
    EXPECT_TRUE(SpineImagePopup::isSet(SpineImagePopType::GameStartPopTarget));
    // The back key must not close the banner, which is still up below.
    driver->Back();
    driver->Wait(0.2);
    EXPECT_THAT(OpenPopups(), ElementsAre("LevelGoalsPopup"));

    driver->WaitUntil([] { return OpenPopups().empty(); }, "the first banner");
    EXPECT_FALSE(SpineImagePopup::isSet(SpineImagePopType::GameStartPopTarget));
    EXPECT_TRUE(SpineImagePopup::isSet(SpineImagePopType::GameStartPopCollect));
    driver->Wait(0.3);
    // Neither the shop nor the pause menu may open while the second banner shows.
    driver->Tap("MoreBubble");
    driver->Tap("OnPauseButtonPressed");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    AwaitTurn(*driver);
}

TEST_F(GameScreenTest, AGreatShotIsAnnouncedAfterWhateverIsShowing) {
    Enter(kStalk);
    // The first banner is still up when the great shot is announced, so that one has to wait for
    // its turn and not be lost or replace the first.
    SpineImagePopup::ShowSprite(SpineImagePopType::BombActivate, 1);
    Screen().AnnounceGreatShot();
    driver->Wait(1.2);
    EXPECT_TRUE(SpineImagePopup::isSet(SpineImagePopType::GreatShot));
}

TEST_F(GameScreenTest, LocksAreCountedAndNeverGoBelowZero) {
    Enter(kDeepBoard);
    // An unlock with no lock held must leave the count at 0. If it went to -1, the two locks and
    // one unlock that follow would come to 0 and open the input too early.
    Screen().UnlockInput();
    Screen().LockInput();
    Screen().LockInput();
    Screen().UnlockInput();
    EXPECT_FALSE(Screen().CanPlayerShoot());
    driver->Tap("OnPauseButtonPressed");
    driver->Tap("MoreBubble");
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Screen().LockInput();
    // Two locks are held by now, and a plain unlock would leave one. Passing true drops them all.
    Screen().UnlockInput(true);
    EXPECT_TRUE(Screen().CanPlayerShoot());
    driver->Back();
    driver->Wait(0.1);
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup"));
    EXPECT_FALSE(Screen().CanPlayerShoot());
}

// The pause menu's restart and quit ask first, in a popup that opens a frame after their click. A second
// press on the menu that lands before that popup is up is not answered once it covers the menu: the menu
// stays with one question over it, and does not go away under it or ask the other as well.
TEST_F(GameScreenTest, APressOnThePauseMenuJustAfterOneThatAsksIsNotAnswered) {
    Enter(kStalk);
    struct Case {
        std::string_view first, second, question;
    };
    for (const Case& c : {Case{"OnQuitButtonPressed", "OnContinueButtonPressed", "MessageBoxPopup"},
                          Case{"OnRestartButtonPressed", "OnContinueButtonPressed", "ReStartPopup"},
                          Case{"OnQuitButtonPressed", "OnRestartButtonPressed", "MessageBoxPopup"},
                          Case{"OnRestartButtonPressed", "OnQuitButtonPressed", "ReStartPopup"}}) {
        for (const int frames : {1, 3, 5}) {
            SCOPED_TRACE(fmt::format("{} then {} {} frames later", c.first, c.second, frames));
            OpenThePauseMenu();
            // Taken before the first press, because the question may cover the menu by the time
            // the second one is made.
            const Vec2 second = *FindControl(c.second).point;
            TapAndStep(c.first, frames);
            driver->TapAt(second);
            driver->Wait(1);
            EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup", c.question));
            EXPECT_FALSE(Screen().CanPlayerShoot());
            BackOutOfThePopups();
        }
    }
}

// The back key that lands as the question opens, in the frame that it takes, would close the menu under it.
// Whenever it lands, it closes the menu before the question is asked, or the question once it is up, or is
// not heard in that frame.
TEST_F(GameScreenTest, TheBackKeyJustAfterAPressThatAsksLeavesNoQuestionOverThePlay) {
    Enter(kStalk);
    for (const std::string_view asking : {"OnQuitButtonPressed", "OnRestartButtonPressed"}) {
        // The range runs from the very frame of the press to well after the question is up, so it
        // includes the frame in which it opens.
        for (int frames = 0; frames <= 10; ++frames) {
            SCOPED_TRACE(fmt::format("{} then the back key {} frames later", asking, frames));
            OpenThePauseMenu();
            TapAndStep(asking, frames);
            driver->Back();
            driver->Wait(1);
            const std::vector<std::string> popups = OpenPopups();
            // The back key may leave nothing, the menu, or the menu with its question. A question
            // without the menu under it would be first in the list and fail here.
            EXPECT_TRUE(popups.empty() || popups.front() == "PausePopup")
                << fmt::format("{}", fmt::join(popups, " "));
            // Play must be open exactly when no popup is, so a lock left behind fails as well.
            EXPECT_EQ(popups.empty(), Screen().CanPlayerShoot());
            BackOutOfThePopups();
        }
    }
}

TEST_F(GameScreenTest, AMissingLevelGivesAnAlertAndLeadsBackToTheMap) {
    Enter(kStalk);
    Record().last_selected_level = 98765;
    // The first round asks for the missing level from within the level screen. It ends on the map,
    // from where the second round loads the scene anew.
    for (const bool isInPlace : {true, false}) {
        isInPlace ? Rules().RestartGame(START_TYPE::ST_NEXT)
                  : driver->LoadScene(std::string(SceneName::kGame));
        driver->Wait(1);
        ASSERT_THAT(OpenPopups(), ElementsAre("AlertPopup"));
        EXPECT_THAT(TextOf("AlertPopup/Message"), testing::HasSubstr("98765"));
        driver->Back();
        driver->Wait(1);
        EXPECT_EQ(Scenes::Current(), SceneName::kLobby);
    }
}

TEST_F(GameScreenTest, AReplayNeverLowersTheStars) {
    constexpr std::string_view kOneShot = "\nshots 1\nscript R\n. . . . R R R . . . .";
    // The shot and three reds score 40, which passes 10 and 20 but not 100000, so the win earns
    // two stars.
    Enter(kOneShot, "stars 10 20 100000");
    const int level = Screen().levelInfo->Number;
    PlayShot();
    EXPECT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    EXPECT_EQ(Record().GetLevelStar(level), 2);
    EXPECT_EQ(Record().premium_pass_bubble_count, 4);

    // The same 40 points are now worth one star only. The record must keep its two, and the replay
    // must not add its four bubbles to the count again.
    Enter(kOneShot, "stars 10 90000 100000");
    PlayShot();
    EXPECT_EQ(Record().GetLevelStar(level), 2);
    EXPECT_EQ(Record().premium_pass_bubble_count, 4);
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(GameScreenTest, AWinStoresAndShowsEveryPointOfItsLastShot) {
    // The winning shot pops eleven reds for 110 and drops eight yellows for 160, and each shot left earns
    // 500.
    for (const auto& [shots, score] : {std::pair{1, 270}, {3, 1270}}) {
        SCOPED_TRACE(shots);
        Enter("\nscript R\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y",
              "shots " + std::to_string(shots) + "\nstars 100 200 260");
        const int level = Screen().levelInfo->Number;
        // The record is cleared because the first round's three stars would otherwise make the
        // second round's check pass by themselves.
        Record().SetLevelStar(level, 0);
        Shoot(*driver, 90);
        driver->WaitUntil([] { return OpenPopups() == std::vector<std::string>{"WinPopup"}; }, "the result");
        EXPECT_EQ(Rules().GameState.Score, score);
        EXPECT_EQ(TextOf("WinPopupWithMrec/Tally/Score"), WithThousands(score));
        EXPECT_EQ(Record().GetLevelStar(level), 3);
    }
}

TEST_F(GameScreenTest, AQuitDuringTheFireworksStoresTheStarsThatTheyComeTo) {
    // The winning shot makes 270, and the two shots left 1,000 more as they go up.
    Enter("\nscript R\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y", "shots 3\nstars 100 270 1270");
    const int level = Screen().levelInfo->Number;
    Record().SetLevelStar(level, 0);
    Shoot(*driver, 90);
    driver->WaitUntil([] { return Launcher().IsPlayingEndGameSequence(); }, "the fireworks");
    // Makes sure that the quit comes before the bonus is complete.
    ASSERT_LT(Rules().GameState.Score, 1270);
    World::Get().NotifyQuit();
    EXPECT_EQ(Record().GetLevelStar(level), 3);
}

TEST_F(GameScreenTest, ANewWinPassesThePiggyBankAndTheTreasureHuntOnItsWayToTheResult) {
    Enter("\nshots 1\nscript R\n. . . . R R R . . . .", "stars 10 20 100000");
    // The level is made the player's next one, so that its win is a new one, and is set to the
    // number from which the piggy bank takes part.
    Screen().levelInfo->Number = Record().next_level = KitSettings().PiggyBankLvLimit;
    Record().PiggyBankCoin = 990;
    Shoot(*driver, 90);
    for (const char* popup : {"WinPiggyBankPopup", "TreasureHuntPopup"}) {
        driver->WaitUntil([popup] { return World::Get().Find(popup) != nullptr; }, popup);
        // The result must not be there yet while either of the two popups is up.
        EXPECT_EQ(World::Get().Find("WinPopupWithMrec"), nullptr);
    }
    driver->Wait(1);
    driver->Back();
    driver->WaitUntil([] { return OpenPopups() == std::vector<std::string>{"WinPopup"}; }, "the result");
    // The win has brought the bank from 990 to 1000.
    EXPECT_EQ(Record().PiggyBankCoin, 1000);
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(GameScreenTest, TheScoreBarFollowsTheScoreBothWays) {
    Enter(kStalk, "stars 1000 2000 3000");
    const Image& fill = Find<Image>("ScoreBar/Fill");
    // The second of three stars stands at two thirds of the bar, given as 0.66, the value the star
    // progress bar uses as well.
    EXPECT_FLOAT_EQ(World::Get().Find("ScoreBar/Star2")->LocalPosition().x, fill.Object().Size().x * 0.66f);

    struct Case {
        int score;
        std::string text;
        float fill;
        std::vector<bool> stars;
    };
    // The fill is the share of the last star's score in whole hundredths, rounded down: 2999 of
    // 3000 gives 0.99, so the bar is not full before the third star is earned. It stops at 1 for
    // scores beyond that. The scores go up and then down, so stars must also go out again, and a
    // score of 0 shows no text.
    for (const Case& c :
         {Case{2999, "2,999", 0.99f, {true, true, false}},
          Case{30000000, "30,000,000", 1, {true, true, true}},
          Case{1500, "1,500", 0.5f, {true, false, false}}, Case{0, "", 0, {false, false, false}}}) {
        Rules().SetScore(c.score);
        EXPECT_EQ(TextOf("Score/Points"), c.text);
        EXPECT_FLOAT_EQ(fill.fillAmount, c.fill);
        EXPECT_EQ(LitStars(fill.Object()), c.stars) << c.score;
    }
}

TEST_F(GameScreenTest, TheTopBarFadesFastForTheAimAndComesBackSlowly) {
    Enter(kStalk);
    const Tweener& fade = Find<Tweener>("TopBar");
    Screen().FadeTopBar(true);
    // The bar is fully faded within 0.3 seconds. On the way back it is still partly faded after
    // 0.5 and has fully returned after 1.2.
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(fade.Factor(), 1);
    Screen().FadeTopBar(false);
    driver->Wait(0.5);
    EXPECT_GT(fade.Factor(), 0.3f);
    driver->Wait(0.7);
    EXPECT_FLOAT_EQ(fade.Factor(), 0);
}

TEST_F(GameScreenTest, AStarProgressBarLightsItsStarsInTurn) {
    Enter(kStalk);
    SceneObject& bar = driver->Show("Pieces/StarProgress");
    auto& progress = *bar.GetComponent<StarProgressWidget>();
    progress.Fill(5, 5);
    // The second Fill must replace the first, stars included. Two of three then light two stars
    // and fill the bar to 0.66.
    progress.Fill(3, 3);
    progress.UpdateProgressBar(2);
    EXPECT_THAT(LitStars(bar), ElementsAre(true, true, false));
    EXPECT_FLOAT_EQ(bar.Find("Fill")->GetComponent<Image>()->fillAmount, 0.66f);
}

TEST_F(GameScreenTest, GoalCountersCountDownAndStartAgainAtARestart) {
    Enter(kStalk, "goal color R 2\ngoal color G 2\ngoal friends\ngoal clear");
    EXPECT_EQ(Goal(3).Remaining(), 11);
    PlayShot();
    EXPECT_TRUE(Goal(0).IsReached());
    EXPECT_EQ(Goal(0).Remaining(), 0);
    // A colour stops being a goal once its count is reached, while green, still unfinished, goes
    // on being one.
    EXPECT_FALSE(CollectBubblesGoalWidget::isGoalType(ColorBubbleType::Red));
    EXPECT_TRUE(CollectBubblesGoalWidget::isGoalType(ColorBubbleType::Green));
    EXPECT_TRUE(Goal(2).IsReached());
    EXPECT_EQ(Goal(3).Remaining(), 4);
    PlayShot();
    // This counter can rise: the shot pops nothing, and its own bubble joins the four that were
    // left.
    EXPECT_EQ(Goal(3).Remaining(), 5);

    Restart();
    // The restart must not add a second set of widgets beside the first, which would make eight.
    EXPECT_EQ(LevelGoalsWidget::Inst->Object().ChildCount(), 4);
    EXPECT_FALSE(Goal(0).IsReached());
    EXPECT_EQ(Goal(2).Remaining(), 2);
    EXPECT_EQ(TextOf("Score/Points"), "");
}

TEST_F(GameScreenTest, TheWelcomeGiftArrivesOnceEvenWhenItsPopupIsDismissed) {
    OpenWelcomeGift();
    EXPECT_EQ(TextOf("WelcomeStartPopup/Count"), "+3");
    driver->Back();
    driver->Wait(2);
    // The 20 shots of the level and the 3 of the gift, although the popup was backed out of.
    EXPECT_EQ(Launcher().NumBubblesLeft(), 23);
    EXPECT_EQ(LockCount(), 0);

    driver->Restart();
    // The gift is marked as taken in the stored record, so it does not come again.
    EXPECT_EQ(Record().welcomeback_bubble, 0);
}

TEST_F(GameScreenTest, NoRestartComesBetweenTheWelcomeGiftAndTheLauncher) {
    OpenWelcomeGift();
    driver->Back();
    // The pause menu, asked for while the popup goes and the bubbles are yet to set off, would restart the
    // level under their flight.
    driver->Wait(0.05);
    driver->Tap("OnPauseButtonPressed");
    // Whether the menu opens at this moment is left open. If it does, the restart is pressed
    // through, first on the menu and then on its question, whose button has the same control name.
    // Either way the gift must arrive once, giving 20 + 3 shots.
    if (BaseScreen::GetPopup<PausePopup>()) {
        driver->Wait(0.3);
        driver->Tap("OnRestartButtonPressed");
        driver->Wait(0.5);
        driver->Tap("OnRestartButtonPressed");
        AwaitTurn(*driver);
    }
    driver->Wait(3);
    driver->Settle();
    EXPECT_EQ(Launcher().NumBubblesLeft(), 23);
    EXPECT_EQ(TextOf("Launcher/Count"), "23");
    EXPECT_EQ(Record().welcomeback_bubble, 0);
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(GameScreenTest, DebugLinesAreKeptByKey) {
    Enter(kStalk);
    DebugStateText& lines = *DebugStateText::Inst;
    lines.SetString("a", "first");
    lines.SetString("b", "second");
    // Setting a key again changes its line in place, and removing an unknown key does nothing, so
    // one label is left.
    lines.SetString("b", "changed");
    lines.RemoveString("a");
    lines.RemoveString("unknown");
    const auto shown = lines.Object().GetComponentsInChildren<Label>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Text(), "changed");
}

}  // namespace
