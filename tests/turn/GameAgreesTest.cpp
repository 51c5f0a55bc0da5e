#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/boards/RandomPlay.h"
#include "support/GameTest.h"

namespace {

using namespace testing;

class GameAgreesTest : public GameTest {};

TEST_F(GameAgreesTest, OnTheRandomBoardsWhereTheModelOncePlayedATurnOtherwise) {
    // Each of these once had a turn that the model came to otherwise than the game: voids that a mine's
    // colours did not set off (2477), a potion that took a black hole's shield off whole (4158), and a
    // launcher that drew a colour of the rules' chance between the look before a shot and its landing, so
    // that the game's chance was not the look's (3056).
    for (const int seed : {2477, 3056, 4158}) {
        RandomPlayTally tally;
        PlayRandomBoard(*driver, seed, tally);
        EXPECT_GT(tally.compared, 0) << seed;
        EXPECT_THAT(tally.differences, IsEmpty()) << seed;
    }
}

}  // namespace
