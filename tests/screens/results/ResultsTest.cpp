/*
 * Plays levels to their end and checks what a win or a loss leads to: the popups, the coins, lives
 * and bank, and what reaches the save. A test usually puts a small text map into a level with
 * Enter(), fires with ShootUp() and compares OpenPopups(), which lists the bottom popup first.
 * Where the exact moment matters, it uses Shoot(), Tap() or Step() and waits for a condition
 * instead of for rest. A level reached later through a button gets its map from Shelve() before
 * that button is pressed.
 */
#include "JourneyTest.h"
#include "backend/adverts/PlaceholderAdvert.h"
#include "backend/economy/CoinsSystem.h"
#include "backend/economy/LivesSystem.h"
#include "backend/records/SaveKeys.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/util/NumberText.h"
#include "ingame/hud/EndGameGoalWidget.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/results/LosePopup.h"
#include "ingame/results/ResultKeys.h"
#include "ingame/results/WinPiggyBankPopup.h"
#include "ingame/results/WinPopup.h"
#include "ingame/screen/GameScreen.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "playtest/Controls.h"

using namespace Corvalis;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using ResultsTest = JourneyTest;

// Five more shots cost 100 coins, so a purse of exactly 100 must end at 0. Paying keeps the
// attempt alive; the back key declines the same offer and turns it into LosePopup.
TEST_F(ResultsTest, OutOfBubblesThenContinueGiveUpAndReplay) {
    Enter(5, kSureLoss);
    User().num_coins = 100;
    ShootUp();
    ASSERT_THAT(OpenPopups(), ElementsAre("OutOfBubblesPopup"));

    Press("OnBuyButtonPressed");
    EXPECT_EQ(CoinsSystem::Coins(), 0);
    EXPECT_EQ(ShotsLeft(), 5);
    ASSERT_TRUE(CanShoot());

    // Takes bought shots away without playing them: 5 - 4 leaves one, so the next shot runs the
    // attempt out again.
    PlayerBubbles::Inst->AddBubble(-4);
    ShootUp();
    Back();
    ASSERT_THAT(OpenPopups(), ElementsAre("LosePopup"));
    EXPECT_EQ(Part("GoalText").GetComponent<Label>()->Term(), "Goal_CollectGem");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Level 5");

    Press("OnReplayButtonPressed");
    AwaitTurn(*driver);
    // One shot is the map's own number, so nothing of the five bought ones is carried into the
    // replay. The closed popups must not leave a lock behind either.
    EXPECT_EQ(ShotsLeft(), 1);
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(ResultsTest, WithoutCoinsTheShopsLeadBackToTheOffer) {
    Enter(5, kSureLoss);
    // One coin short of the price of 100, so buying leads to the shops. Each Back() moves on by
    // one popup until the offer itself is open again, with the purse untouched.
    User().num_coins = 99;
    ShootUp();
    Press("OnBuyButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyCoinsPopup"));
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("FreeCoinPopup"));
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("OutOfBubblesPopup"));
    EXPECT_EQ(CoinsSystem::Coins(), 99);

    // The advert gives the same five shots to a player who cannot pay for them.
    Press("OnAdButtonPressed");
    EXPECT_EQ(ShotsLeft(), 5);
}

TEST_F(ResultsTest, TheBubbleWheelIsOfferedOnceInAnAttempt) {
    Enter(5, kSureLoss);
    ShootUp();
    driver->Tap("OnBubbleWheelPressed");
    driver->WaitUntil(CanShoot, "the wheel's prize");
    // Whatever the wheel gave, this leaves a single shot: with 4 left, 1 - 4 adds -3. The shot
    // after it brings the offer up a second time in the same attempt.
    PlayerBubbles::Inst->AddBubble(1 - ShotsLeft());
    ShootUp();
    ASSERT_THAT(OpenPopups(), ElementsAre("OutOfBubblesPopup"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnBubbleWheelPressed")));

    // Giving up and replaying begins a new attempt, and the wheel is offered again with it.
    Press("OnQuitButtonPressed");
    Press("OnReplayButtonPressed");
    ShootUp();
    EXPECT_THAT(ControlNames(), Contains("OnBubbleWheelPressed"));
}

TEST_F(ResultsTest, AWinFillsTheBankOpensItsBoxAndLeadsToOneStartPopup) {
    // The start popup at the end leads into level 11, so its map has to be there before the win.
    Shelve(11, kEasyWin);
    Enter(10, kEasyWin);
    User().PiggyBankCoin = 100;
    ShootUp();
    ASSERT_THAT(OpenPopups(), ElementsAre("TreasureHuntPopup"));
    Press("Done");
    ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    // Each star is worth 20 coins to the bank, so a win with three stars makes 100 + 3 * 20 = 160.
    EXPECT_EQ(User().PiggyBankCoin, 160);
    EXPECT_EQ(TextOf("PiggyBank/Caption"), "160");
    // The gift fills by a tenth for each level, so level 10 completes it where level 7 shows 0.7.
    // That is why a RewardPopup comes before the start popup here.
    EXPECT_EQ(Part("Gift/Fill").GetComponent<Image>()->fillAmount, 1);

    Press("OnNextButtonPressed");
    ASSERT_EQ(OpenPopups().back(), "RewardPopup");
    driver->Wait(3);
    Press("OnCloseButtonPressed");
    ASSERT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_FALSE(Preferences::HasKey(PlayKey::kLevelClearReward));

    Press("OnPlayButtonPressed");
    EXPECT_EQ(Rules().levelInfo->Number, 11);
}

TEST_F(ResultsTest, AWinIsClearedInTheSaveAtOnceAndStarredWhenItsScoreIsFinalAndAReplayUnlocksNothing) {
    Enter(7, kEasyWin);
    Shoot(*driver, 90);
    // Stops at the verdict and not at rest, because the save has to be read before the popup
    // comes.
    driver->WaitUntil([] { return Rules().GameWon; }, "the win");
    // The fireworks are still to come. A game stopped now, with no chance to quit, comes back to this save.
    EXPECT_THAT(Preferences::GetString(SaveKey::kRecord), testing::HasSubstr("\"next_level\": 8,"));
    // The score is not final yet, so level 7 has no stars although the save already names level 8
    // as the next.
    EXPECT_EQ(User().GetLevelStar(7), 0);
    Rest();
    ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    EXPECT_EQ(User().next_level, 8);
    EXPECT_TRUE(UserInfoMgr::UnlockedNextLevel());
    EXPECT_EQ(User().GetLevelStar(7), 3);
    EXPECT_EQ(Preferences::GetInt(SaveKey::kNextPlayingLevel), 8);

    Shelve(7, kEasyWin);
    EnterLevel(*driver, 7);
    // Winning level 7 again must leave next_level at 8. UnlockedNextLevel() has to turn false,
    // which shows that it speaks of the latest win and not of an earlier one.
    ShootUp();
    ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    EXPECT_EQ(User().next_level, 8);
    EXPECT_FALSE(UserInfoMgr::UnlockedNextLevel());
}

// The last shot has no fireworks: its falls and the pause before the popup come first.
TEST_F(ResultsTest, AWinOnTheLastShotIsClearedInTheSaveBeforeItsPopup) {
    Enter(7, kEasyWin);
    // Leaves one shot whatever number the map gives: with 3 left, 1 - 3 adds -2.
    PlayerBubbles::Inst->AddBubble(1 - ShotsLeft());
    Shoot(*driver, 90);
    driver->WaitUntil([] { return Rules().GameWon; }, "the win");
    // With no popup open yet, the record checked next cannot owe its contents to WinPopup.
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_THAT(Preferences::GetString(SaveKey::kRecord), testing::HasSubstr("\"next_level\": 8,"));
    Rest();
    ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    EXPECT_EQ(User().GetLevelStar(7), 3);
}

// The input is free again while the winning shot's falls are still to score, before the verdict: the pause
// menu, which holds the verdict, would let the player quit or restart a level already won.
TEST_F(ResultsTest, NoPauseComesBetweenAWinningShotAndItsVerdict) {
    // The only shot flies up through the gap in the middle and joins both runs of red, 5 + 5 + 1
    // bubbles. When they pop, the eight yellow ones below lose their hold, and their falls score
    // later than the pop does.
    Enter(7, "shots 1\nstars 100 200 260\nscript R\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y");
    AwaitTurn(*driver);
    Shoot(*driver, 90);
    // A score above 0 with no lock means that the pop has counted and the input is open. The
    // assertion after it makes sure that the verdict is still to come, since otherwise the tap on
    // the pause button would prove nothing.
    driver->WaitUntil([] { return Rules().GameState.Score > 0 && LockCount() == 0; }, "the input free again");
    ASSERT_FALSE(Rules().GameWon) << "no falls are left to score after the verdict";
    driver->Tap("OnPauseButtonPressed");
    Rest();
    ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
    EXPECT_EQ(User().GetLevelStar(7), 3);
}

TEST_F(ResultsTest, OnlyTheFirstAnswerToTheWinPopupCounts) {
    Enter(7, kEasyWin);
    ShootUp();
    EXPECT_FLOAT_EQ(Part("Gift/Fill").GetComponent<Image>()->fillAmount, 0.7f);
    // The handlers are called on the popup itself, with no frame between them, so all four answers
    // arrive before the game can close it. The first must win: the start popup for level 8 opens,
    // and GameWon is still true because no replay began.
    WinPopup& popup = *BaseScreen::GetPopup<WinPopup>();
    popup.OnNextButtonPressed();
    popup.OnNextButtonPressed();
    popup.OnReplayButtonPressed();
    popup.OnCloseButtonPressed();
    Rest();
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_TRUE(Rules().GameWon);
    EXPECT_EQ(Preferences::GetInt(ResultKey::kSetNextLevelPop), 8);

    // Backing out of the start popup goes to the lobby, not to the level already won.
    Back();
    EXPECT_EQ(Scenes::Current(), SceneName::kLobby);
}

TEST_F(ResultsTest, SpecialStagesLeadOnToTheNextAndAfterTheLastToTheirMap) {
    // The stages are numbered without gaps, so the last is the first plus the count less one.
    // Their titles count from 1 among themselves: the last one reads "Level 15" and the one before
    // it "Level 14".
    constexpr int kLast = UserInfo::kFirstSpecialStage + UserInfo::kSpecialStageCount - 1;
    Shelve(kLast, kEasyWin);
    Enter(kLast - 1, kEasyWin);
    ShootUp();
    EXPECT_EQ(TextOf("Ribbon/Title"), "Level 14");
    Press("OnNextButtonPressed");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Level 15");
    Press("OnPlayButtonPressed");
    ShootUp();
    Preferences::DeleteKey(PlayKey::kLevelClearReward);
    driver->Tap("OnNextButtonPressed");
    driver->WaitUntil([] { return Scenes::Current() == SceneName::kSpecialStages; },
                      "the special stages' map");
}

TEST_F(ResultsTest, ASpecialStageTakesALifeAndAWinGivesItBackEvenWithTheLastShot) {
    // With three shots the win has some left over; with one it has none and goes to its popup
    // without fireworks. Both must take the lives from 3 to 2 at the start and back to 3.
    for (const char* shots : {"shots 3", "shots 1"}) {
        LivesSystem::SetLives(3);
        Enter(UserInfo::kFirstSpecialStage, fmt::format("{}\nscript R\n. . . . R R R . . . .", shots));
        EXPECT_EQ(User().num_lives, 2) << shots;
        ShootUp();
        EXPECT_EQ(User().num_lives, 3) << shots;
    }
}

// A win gives back the life of its own attempt, so an attempt begun in place must have staked one.
TEST_F(ResultsTest, EveryAttemptAtASpecialStageStakesALife) {
    constexpr int kStage = UserInfo::kFirstSpecialStage;
    // The lives run 3, 2 on entering, 3 on the win, then 2 and 3 again for the next stage. The
    // replay takes them to 2, and after its loss another replay takes them to 1. The restart from
    // the pause menu takes the last one.
    LivesSystem::SetLives(3);
    Shelve(kStage + 1, kEasyWin);
    Enter(kStage, kEasyWin);
    ShootUp();
    EXPECT_EQ(User().num_lives, 3);
    Press("OnNextButtonPressed");
    Press("OnPlayButtonPressed");
    EXPECT_EQ(User().num_lives, 2);
    ShootUp();
    EXPECT_EQ(User().num_lives, 3);

    // Puts a losing map under the number of the stage just won, so that its replay ends in a loss
    // and gives no life back.
    Shelve(kStage + 1, kSureLoss);
    Press("OnReplayButtonPressed");
    EXPECT_EQ(User().num_lives, 2);
    ShootUp();
    Press("OnQuitButtonPressed");
    Press("OnReplayButtonPressed");
    EXPECT_EQ(User().num_lives, 1);
    // Restarting takes two presses of a button with the same name, the second to confirm the
    // first. The turn is awaited beforehand so that the back key finds the game ready to pause.
    const auto restartFromPause = [this] {
        AwaitTurn(*driver);
        Back();
        Press("OnRestartButtonPressed");
        Press("OnRestartButtonPressed");
    };
    restartFromPause();
    EXPECT_EQ(User().num_lives, 0);
    // Without a life the restart is refused, as the replay of a lost stage is.
    restartFromPause();
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup", "BuyLivesPopup"));
    EXPECT_EQ(User().num_lives, 0);
}

TEST_F(ResultsTest, ClosingTheGameAtAnyMomentOfAWinKeepsItsStarsAndItsLifeOnce) {
    int stage = UserInfo::kFirstSpecialStage;
    // The game is closed right at the verdict, two seconds after it, and long after it.
    for (const double seconds : {0, 2, 15}) {
        LivesSystem::SetLives(3);
        Enter(stage, kEasyWin);
        Shoot(*driver, 90);
        driver->WaitUntil([] { return Rules().GameWon; }, "the win");
        driver->Wait(seconds);
        driver->Restart();
        UseShelf();
        // Each pass plays a stage of its own, so the stars cannot be left over from the pass
        // before. The life must come back exactly once: 3 - 1 + 1 is 3, where a second return
        // after the restart would make 4.
        EXPECT_EQ(User().GetLevelStar(stage++), 3) << seconds;
        EXPECT_EQ(User().num_lives, 3) << seconds;
    }
}

TEST_F(ResultsTest, TheVerdictOnAShotWaitsForThePauseMenu) {
    for (const auto& [map, result] : {std::pair{kSureLoss, "OutOfBubblesPopup"}, {kEasyWin, "WinPopup"}}) {
        Enter(5, map);
        Shoot(*driver, 90);
        // The back key comes while the shot is still under way, so the pause menu is open before
        // the verdict. Twelve seconds later it must still be the only popup, and the result may
        // appear only after the menu is left.
        driver->Back();
        driver->Wait(12);
        ASSERT_THAT(OpenPopups(), ElementsAre("PausePopup"));
        Press("OnContinueButtonPressed");
        EXPECT_THAT(OpenPopups(), ElementsAre(result));
    }
}

TEST_F(ResultsTest, AReviewIsAskedForOnlyWhenThereIsAStoreToLeaveItIn) {
    // The pass with a store comes last on purpose: the steps after the loop go on from the message
    // box that it leaves open.
    for (const bool hasStore : {false, true}) {
        StartGame({.settings = {hasStore ? "store_page=https://store.invalid/quorble" : "store_page="}});
        UseShelf();
        Enter(31, "shots 1\nstars 900 901 902\nscript R\n. . . . R R R . . . .");
        ShootUp();
        driver->Wait(2);
        ASSERT_EQ(OpenPopups().back(), hasStore ? "MessageBoxPopup" : "WinPopup");
    }
    std::string opened;
    Device::AddressOpened().Add(&Rules(), [&opened](const std::string& address) { opened = address; });
    // Two boxes are answered in a row, and only then is the store's page opened. WinPopup was
    // underneath all the time.
    Press("OnLeftButtonPressed");
    Press("OnLeftButtonPressed");
    EXPECT_EQ(opened, "https://store.invalid/quorble");
    EXPECT_THAT(OpenPopups(), ElementsAre("WinPopup"));

    // Coming back after half a minute away brings the thanks. The restart then shows that
    // isRateGame was saved and not just held in memory.
    driver->Away(30);
    Rest();
    EXPECT_EQ(Part("Message").GetComponent<Label>()->Term(), "ThanksSupport");
    driver->Restart();
    EXPECT_TRUE(User().isRateGame);
}

TEST_F(ResultsTest, AResultCanListItsGoalsWithTicksAndCrosses) {
    Enter(5, "shots 1\ngoal color R 2\ngoal color B 1\nscript R\nB . . . R R R . . . .");
    ShootUp();
    Back();
    LosePopup& popup = *BaseScreen::GetPopup<LosePopup>();
    // The goals are set by hand on the popup that the loss has opened. The shot pops the reds,
    // which meets the goal of two, while the single B at the edge stays, so the rows read tick,
    // then cross.
    popup.SetGoals(Rules().levelInfo->Goals, Rules().GameState, *GameScreen::Current()->LevelGoalsWidget);
    std::vector<bool> ticks;
    for (const auto* row : popup.Object().GetComponentsInChildren<EndGameGoalWidget>())
        ticks.push_back(row->Object().Find("Tick")->IsActive());
    EXPECT_THAT(ticks, ElementsAre(true, false));
}

TEST_F(ResultsTest, TheScoreIsGroupedAsThePlayersLanguageWritesIt) {
    Localization::SetLanguage("German (Germany)");
    Enter(5, "shots 1\ngoal color R 2\ngoal color B 1\nscript R\nB . . . R R R . . . .");
    ShootUp();
    Back();
    // The score is given directly, as one shot would not reach five digits: 24420 is written with
    // a point in German and not with a comma.
    BaseScreen::GetPopup<LosePopup>()->SetScore(24420);
    EXPECT_EQ(TextOf("Score"), "24.420");
    // The language is set for the whole game, so it is put back for whatever runs next.
    Localization::SetLanguage(Localization::kEnglish);
}

TEST_F(ResultsTest, ASpecialStageIsNotReplayedWithoutALife) {
    Enter(UserInfo::kFirstSpecialStage, kSureLoss);
    // Set after entering, because the entry itself takes a life. The attempt can still be played
    // to its end, but the replay finds none left.
    LivesSystem::SetLives(0);
    ShootUp();
    Press("OnQuitButtonPressed");
    Press("OnReplayButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("LosePopup", "BuyLivesPopup"));
    Back();
    Press("OnCloseButtonPressed");
    EXPECT_EQ(Scenes::Current(), SceneName::kSpecialStages);
}

TEST_F(ResultsTest, TheBanksCountReachesItsTarget) {
    Enter(5, kEasyWin);
    // A star adds 20 and the bank holds at most 1000: 995 + 20 stops at 1000, 100 + 2 * 20 gives
    // 140, and a full bank stays as it is.
    for (const auto [stars, before, after] : {std::array{1, 995, 1000}, {2, 100, 140}, {3, 1000, 1000}}) {
        Ref<WinPiggyBankPopup> popup;
        WinPiggyBankPopup::Pop([&, stars = stars, before = before](WinPiggyBankPopup* opened) {
            popup = opened;
            popup->SetData(stars, before);
        });
        driver->Wait(2);
        EXPECT_EQ(popup->Object().Find("Bank/Amount")->GetComponent<Label>()->Text(), WithThousands(after));
        // The reference turns false when the popup is gone. Waiting for that also keeps the
        // variables captured by the callback alive for as long as the popup may use them.
        driver->WaitUntil([&] { return !popup; }, "its closing", 4);
    }
}

TEST_F(ResultsTest, AFullBankIsEmptiedFromUnderThePopup) {
    Enter(5, kEasyWin);
    // The bank is full before the shot, so the win adds nothing to it. Closing its popup pays out
    // the whole 1000, and the result underneath has to show the emptied bank at once.
    User().PiggyBankCoin = 1000;
    const int coins = CoinsSystem::Coins();
    ShootUp();
    Press("OnPiggyBankButtonPressed");
    Press("OnCloseButtonPressed");
    EXPECT_EQ(CoinsSystem::Coins(), coins + 1000);
    EXPECT_EQ(TextOf("PiggyBank/Caption"), "0");
    EXPECT_FALSE(Part("PiggyBank/Full").IsActive());
}

TEST_F(ResultsTest, TheBankAnswersNoPressThatFollowsTheOffersAnswerAtOnce) {
    // A button clicks a moment after its press, so the bank's press lands when the offer has already gone
    // or is waiting for its advert.
    struct Case {
        std::string_view answer;
        int bank;
        std::vector<std::string> after;
    };
    // The bank is tried part filled and full, and `after` names the popups that may remain. It is
    // empty for the answers that give more shots, where play must go on.
    for (const auto& [answer, bank, after] :
         {Case{"OnBuyButtonPressed", 400, {}}, Case{"OnBuyButtonPressed", 1000, {}},
          Case{"OnAdButtonPressed", 400, {}}, Case{"OnQuitButtonPressed", 1000, {"LosePopup"}},
          Case{"OnBubbleWheelPressed", 400, {}}}) {
        SCOPED_TRACE(fmt::format("{} with {} in the bank", answer, bank));
        Enter(5, kSureLoss);
        User().num_coins = 300;
        User().PiggyBankCoin = bank;
        ShootUp();
        // The two taps follow each other without a rest, so the second comes before the first has
        // done its work.
        driver->TapAt(*FindControl(answer).point);
        driver->Tap("OnPiggyBankButtonPressed");
        driver->WaitUntil([] { return !World::Get().FindComponent<PlaceholderAdvert>(); },
                          "the advert's end");
        driver->Wait(1);
        Rest();
        EXPECT_EQ(OpenPopups(), after);
        // An unchanged bank shows that the late press neither bought nor emptied it.
        EXPECT_EQ(User().PiggyBankCoin, bank);
        if (after.empty()) EXPECT_TRUE(CanShoot());
    }
}

TEST_F(ResultsTest, AnAnswerToTheResultPressedAsAnOfferOpensOverItActsNoMore) {
    // Under a rectangle advert the result steps aside for the offer that covers it, away from the answer's
    // press, which clicks a moment later: it must not leave the level, or start it again, under the offer.
    struct Case {
        std::string_view offer;
        std::string offerPopup;
        std::string_view answer;
    };
    for (const auto& [offer, offerPopup, answer] :
         {Case{"OnPiggyBankButtonPressed", "PiggyBankAccounPopup", "OnReplayButtonPressed"},
          Case{"OnPiggyBankButtonPressed", "PiggyBankAccounPopup", "OnNextButtonPressed"},
          Case{"OnFreeCoinPressed", "FreeCoinPopup", "OnReplayButtonPressed"},
          Case{"OnFreeCoinPressed", "FreeCoinPopup", "OnNextButtonPressed"}}) {
        for (const int frames : {0, 2}) {
            SCOPED_TRACE(fmt::format("{} and {} frames later {}", offer, frames, answer));
            Enter(7, kEasyWin);
            ShootUp();
            ASSERT_THAT(OpenPopups(), ElementsAre("WinPopup"));
            // The place is noted while the result is still where the player sees it, because the
            // offer moves it aside.
            const Vec2 answerPoint = *FindControl(answer).point;
            driver->TapAt(*FindControl(offer).point);
            // The bound is inclusive, so 0 stands for one step between the two taps and 2 for
            // three.
            for (int frame = 0; frame <= frames; ++frame) driver->Step();
            driver->TapAt(answerPoint);
            Rest();
            EXPECT_THAT(OpenPopups(), ElementsAre("WinPopup", offerPopup));
            EXPECT_TRUE(Rules().GameWon);
        }
    }
}

TEST_F(ResultsTest, OnTheLongestScreenTheCloseButtonStaysInReach) {
    // On so tall a window the popup is drawn larger than its normal size, which could push the
    // button at its edge out of reach.
    Display::SetWindowSize(900, 2100);
    Enter(5, kEasyWin);
    ShootUp();
    EXPECT_GT(BaseScreen::GetPopup<WinPopup>()->Object().LocalScale().x, 1);
    EXPECT_THAT(ControlNames(), Contains("OnCloseButtonPressed"));
}

TEST_F(ResultsTest, ThePauseMenuSwitchesRestartsAndQuits) {
    Enter(5, "shots 9\nscript R\nr B G Y B G Y B G Y B\n Y P S P S P S P S P");
    ShootUp();
    Back();
    Press("OnMusicButtonPressed");
    EXPECT_EQ(Preferences::GetInt(SoundPreference::kMusicEnabled), 0);
    EXPECT_TRUE(Part("Music/Slash").IsActive());
    EXPECT_FALSE(Part("Sound/Slash").IsActive());

    // This restart goes by way of an advert, and the count returns to the map's nine shots
    // although one was fired.
    Press("OnRestartButtonPressed");
    Press("OnAdButtonPressed");
    AwaitTurn(*driver);
    EXPECT_EQ(ShotsLeft(), 9);

    Press("OnPauseButtonPressed");
    Press("OnQuitButtonPressed");
    // The right button declines and leaves the pause menu open; the left one confirms and goes to
    // the lobby.
    Press("OnRightButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup"));
    Press("OnQuitButtonPressed");
    Press("OnLeftButtonPressed");
    EXPECT_EQ(Scenes::Current(), SceneName::kLobby);
}

}  // namespace
