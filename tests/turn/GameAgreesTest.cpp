#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/boards/RandomPlay.h"
#include "support/GameTest.h"

namespace {

using namespace testing;

class GameAgreesTest : public GameTest {};

TEST_F(GameAgreesTest, OnTheRandomBoardsWhereTheModelOncePlayedATurnOtherwise) {
    // Each of these once had a turn that the model came to otherwise than the game: ice beside a filled void
    // that a fireball's copy took at once (772), a bat of a large island whose cells the island left as it
    // fell in the order of its search (1600), a rocket's list ordered around its landing (1941), an arrow
    // that a bought bomb touched popping its slime bomb before the bomb's own row (2134), voids that a
    // mine's colours did not set off (2477), a broken shield whose clip had ended (3047), and a potion that
    // took a black hole's shield off whole (4158).
    for (const int seed : {772, 1600, 1941, 2134, 2477, 3047, 4158}) {
        RandomPlayTally tally;
        PlayRandomBoard(*driver, seed, tally);
        EXPECT_GT(tally.compared, 0) << seed;
        EXPECT_THAT(tally.differences, IsEmpty()) << seed;
    }
}

}  // namespace
