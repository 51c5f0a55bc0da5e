/*
 * Drives the developer console and its panel through a running game. Commands are typed as lines,
 * and their effects are read from the record, the preferences, the log or the screen. Many take
 * effect only after a restart or once the game has settled, so the tests wait or restart before
 * they look.
 */
#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "devtools/DebugButton.h"
#include "devtools/DeveloperPanel.h"
#include "engine/text/Label.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

namespace {

class DeveloperPanelTest : public GameTest {
protected:
    void SetUp() override {
        // Only a developer's build takes a developer's record for developer mode.
        EditedBuildOption::isDeveloperBuild = true;
        driver->Settle();
    }
    void TearDown() override { EditedBuildOption::isDeveloperBuild = false; }
    void Restart() {
        driver->Restart();
        driver->Settle();
    }
    void RunAndAcceptRestart(std::string_view line) {
        // The count is compared with its earlier value, since a test may accept more than one
        // restart.
        const int quits = driver->QuitCount();
        driver->Console(line);
        driver->Settle();
        // The box quits the game, and must not ask whether to play a level again.
        const MessageBoxPopup* box = BaseScreen::GetPopup<MessageBoxPopup>();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(box, nullptr) << line;
        EXPECT_THAT(box->secondaryText->Text(), HasSubstr("Quit the game")) << line;
        driver->Tap("OnLeftButtonPressed");
        driver->Settle();
        EXPECT_EQ(driver->QuitCount(), quits + 1) << line;
    }
};

// Run gives nothing on success and a message otherwise. The handler's parameter types decide which
// arguments fit.
TEST(DebugConsoleTest, RunsACommandOnlyWithTheArgumentsThatItTakes) {
    std::string heard;
    DebugConsole console;
    console.AddCommand("go", "", [&] { heard += "go;"; });
    console.AddCommand("int", "", [&](int n) { heard += fmt::format("{};", n); });
    console.AddCommand("at", "",
                       [&](float x, const std::string& word) { heard += fmt::format("{} {};", x, word); });

    for (const char* line : {"go", "  int   -3 ", "at 0.5 here"})
        EXPECT_EQ(console.Run(line), std::nullopt) << line;
    // Each line breaks one rule: no command, an unknown one, an argument too many or too few, a
    // fraction or an overflow for an int, and "nan" or a word for a number.
    for (const char* line : {"", "gone", "go 1", "int", "int 1.5", "int 99999999999", "at nan x", "at x x"})
        EXPECT_NE(console.Run(line), std::nullopt) << line;
    // Also shows that no refused line reached its handler, since all of them share this string.
    EXPECT_EQ(heard, "go;-3;0.5 here;");
    EXPECT_THAT(console.Run("at"), Optional(HasSubstr("at <number> <word>")));
}

TEST_F(DeveloperPanelTest, ExistsOnlyInDeveloperMode) {
    EXPECT_FALSE(DeveloperPanel::Exists());
    // With developer mode off the text is dropped, and the call does no harm.
    DebugButton::current->AddOrUpdateStateText("steps", "3");
    EXPECT_THAT(DebugButton::current->StateLines(), IsEmpty());

    driver->Console("kz");
    Restart();
    ASSERT_TRUE(DeveloperPanel::Exists());
    EXPECT_TRUE(DeveloperPanel::Get().isShown);
    DebugButton::current->AddOrUpdateStateText("steps", "3");
    EXPECT_EQ(DebugButton::current->StateLines().at("steps"), "steps : 3");

    // The same command switches the mode back off, and again the panel follows only after a
    // restart.
    EXPECT_EQ(DeveloperPanel::Get().console.Run("kz"), std::nullopt);
    Restart();
    EXPECT_FALSE(DeveloperPanel::Exists());

    // Unlocking by the event needs no restart: the panel is there at once.
    EditedBuildOption::DeveloperModeUnlocked().Invoke();
    EXPECT_TRUE(DeveloperPanel::Exists() && DeveloperPanel::Get().isShown);
}

TEST_F(DeveloperPanelTest, CommandsChangeTheRecordAndIgnoreNonsense) {
    driver->LoadScene(std::string(SceneName::kLobby));
    driver->Settle();
    const int coins = CoinsSystem::Coins();
    const int bombs = UserInfoMgr::UserInfo().num_boosters["Bomb"];
    for (const char* line :
         {"lv 30", "lv 0", "lv -3", "passlv 4", "ItemBomb", "ac 5", "ac -9", "ag", "maxpiggy", "lc"})
        driver->Console(line);
    // A word where a number belongs is an error for the driver, while "lv 0" and "lv -3" run and
    // change nothing.
    EXPECT_THROW(driver->Console("lv many"), PlaytestError);

    // Restarting first means that the values below come from the saved record and not from memory.
    Restart();
    UserInfo& record = UserInfoMgr::UserInfo();
    EXPECT_EQ(record.next_level, 30);
    EXPECT_EQ(record.premium_pass_level, 4);
    EXPECT_EQ(record.num_boosters["Bomb"], bombs + 3);
    EXPECT_EQ(record.PiggyBankCoin, 1000);
    // "ac 5" accounts for the 5, and "ac -9" takes nothing away.
    EXPECT_EQ(CoinsSystem::Coins(), coins + 10005);
}

TEST_F(DeveloperPanelTest, TheLobbysTestButtonOpensTheTestLevel) {
    driver->Console("kz");
    Restart();
    driver->LoadScene(std::string(SceneName::kLobby));
    driver->Settle();
    // The day's gift and whatever else the lobby opens first.
    for (int i = 0; i < 5 && BaseScreen::currBaseScreen->GetTop(); ++i) {
        driver->Back();
        driver->Settle();
    }
    driver->Tap("OnTestButtonPressed");
    driver->Settle();
    driver->Tap("OnPlayButtonPressed");
    AwaitTurn(*driver);
    const Corvalis::GameLogic& rules = *Corvalis::GameLogic::Inst;
    // The test level has the number 0, so it cannot be taken for a numbered level of the game.
    EXPECT_EQ(rules.levelInfo->Number, 0);
    EXPECT_GT(rules.level->GetBubbles().size(), 50u);
    // A level that could not be read would leave a line with these words in the log.
    EXPECT_THAT(logged, Not(Contains(HasSubstr("load file"))));
}

TEST_F(DeveloperPanelTest, DroppingTheBoardWinsTheLevel) {
    EnterLevel(*driver, 4);
    driver->Console("lc");
    driver->WaitUntil([] { return Corvalis::GameLogic::Inst->GameWon; }, "the win");
}

TEST_F(DeveloperPanelTest, ResetsKeepTheChoiceOfServer) {
    RunAndAcceptRestart("uds");
    EXPECT_TRUE(WebConnector::UseDevSrv());

    driver->Console("jolt off");
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Preferences::GetInt("joltOnForced", -1), 0);
    // This clears the preferences, yet the choice of server made by "uds" has to survive it, and
    // so must it survive the new record that "iu" makes.
    driver->Console("dpp");
    EXPECT_FALSE(Preferences::HasKey("joltOnForced"));
    EXPECT_TRUE(WebConnector::UseDevSrv());

    // Moves the record off level 1, so that finding level 1 afterwards proves the reset.
    driver->Console("lv 30");
    driver->Settle();
    RunAndAcceptRestart("iu");
    EXPECT_EQ(UserInfoMgr::UserInfo().next_level, 1);
    EXPECT_TRUE(WebConnector::UseDevSrv());
    ASSERT_TRUE(DeveloperPanel::Exists()) << "the new record is a developer's";
    EXPECT_FALSE(DeveloperPanel::Get().isShown);
}

TEST_F(DeveloperPanelTest, EveryOtherCommandRunsWithTheViewsOpen) {
    RunAndAcceptRestart("md");
    for (const char* line : {"igh", "tad", "login", "ver", "asc 2", "iad", "fad", "flad", "mad", "mp 0.1 0.2",
                             "lmp", "bad", "smlsfm 3", "usd", "rad", "term"}) {
        // The game settles after each command, so a view that fails to open or update does so
        // under the command that caused it.
        driver->Console(line);
        driver->Settle();
    }
    EXPECT_THAT(logged, Contains("ShowRewardAd True"));
    // One lock is taken on purpose, so that "ul" has something to release.
    BaseScreen::currBaseScreen->LockInput();
    driver->Console("ul");
    EXPECT_EQ(LockCount(), 0);

    DebugButton::current->OnClickDBG();
    const TemporaryFolder folder;
    // Nothing compares the picture. Drawing the open panel without an error is the check, and the
    // folder is temporary.
    driver->Screenshot(folder.Path() / "panel.png");
}

}  // namespace
