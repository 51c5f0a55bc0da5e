#include <nlohmann/json.hpp>

#include "play/PlayTest.h"
#include "playtest/LevelState.h"

namespace {

class BotTest : public PlayTest {
protected:
    /// The state after every shot of a game.
    std::vector<std::string> Record(uint64_t seed, int level, int framesPerSecond = 60) {
        Restart({.seed = seed}, framesPerSecond);
        EnterLevel(*driver, level);
        std::vector<std::string> states;
        while (!Logic().IsDecided()) {
            PlayOneShot(*driver);
            FinishTurn();
            // After a win the fireworks are still going up.
            if (!Logic().GameWon) states.push_back(LevelState().dump());
        }
        return states;
    }
};

TEST_F(BotTest, ItWinsTheFirstTenLevels) {
    for (int level = 1; level <= 10; ++level) {
        EnterLevel(*driver, level);
        PlayToEnd(*driver);
        EXPECT_TRUE(Logic().GameWon) << "level " << level;
        FinishTurn();
    }
}

TEST_F(BotTest, ItFindsTheShotThatWinsThroughAKindsRule) {
    for (const char* row : {
             "# . . R R V R R . . #",   // a void carries the match on
             "G B = * . . . . . . #",   // a bomb sets off lightning
             "R R . . G G R= R . . #",  // a flash clears its row
             "# . . . . . . I R . #",   // a mirror makes up the three
         }) {
        Enter(std::string("shots 1\nscript R\n") + row);
        PlayToEnd(*driver);
        EXPECT_TRUE(Logic().GameWon) << row;
    }
}

TEST_F(BotTest, TheSameSeedGivesTheSameGameAtAnyFrameRate) {
    const std::vector<std::string> first = Record(7, 8);
    for (const int framesPerSecond : {60, 30, 144}) EXPECT_EQ(Record(7, 8, framesPerSecond), first);
    EXPECT_NE(Record(8, 8), first);
}

}  // namespace
