#include "board/levels/LevelInfo.h"
#include "foundation/util/NumberText.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;
using Booster = PurchasableBoosterBubbleType;

namespace {

class WinResultTest : public LevelScreenTest {};

TEST_F(WinResultTest, TheScoreShownTheWinPopupAndTheStarsStoredAgreeHoweverTheLevelIsWon) {
    struct Case {
        const char* name;
        std::string map;
        std::optional<Booster> booster;
    };
    // A shot straight up pops the red stalk, and drops the blues and the jar that hang from it.
    const std::string stalk =
        "G G . . . R . . . Y Y\n . . . . R R . . . .\n. . . B B . B B . . .\n . . . J . . . . . .";
    for (const Case& c : {
             Case{"popping", "goal color R 3\n" + stalk, {}},
             Case{"dropping", "goal color B 4\n" + stalk, {}},
             Case{"collecting a blocker", "goal blockers J 1\n" + stalk, {}},
             Case{"with a bomb", "goal color R 3\n" + stalk, Booster::Bomb},
             Case{"with a rainbow", "goal color R 3\n" + stalk, Booster::NukeBomb},
         }) {
        SCOPED_TRACE(c.name);
        // The stars lie where the bonus of the shots left decides them: the board that falls after the win
        // earns some 3,000, and the three shots left 1,500.
        Enter("\nscript R R R R\n" + c.map, "shots 4\nstars 200 3300 3600");
        const int level = Screen().levelInfo->Number;
        Record().SetLevelStar(level, 0);
        if (c.booster) ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(*c.booster));
        Shoot(*driver, 90);
        driver->WaitUntil([] { return OpenPopups() == std::vector<std::string>{"WinPopup"}; }, "the result");
        const int score = Rules().GameState.Score;
        EXPECT_EQ(TextOf("Score/Points"), WithThousands(score));
        EXPECT_EQ(TextOf("WinPopupWithMrec/Tally/Score"), WithThousands(score));
        const int stars = score >= 3600 ? 3 : score >= 3300 ? 2 : score >= 200 ? 1 : 0;
        EXPECT_EQ(Record().GetLevelStar(level), stars) << score;
        driver->Wait(3);
        EXPECT_EQ(Rules().GameState.Score, score);
    }
}

}  // namespace
