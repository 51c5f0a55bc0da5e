#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "play/rules/GameLogic.h"
#include "playtest/boards/BoardText.h"
#include "playtest/boards/RandomPlay.h"
#include "support/GameTest.h"

namespace {

class SameGameTest : public GameTest {
protected:
    /// What a random board came to: its figures, its score, its board and where the rules' chance stood.
    std::string Play(int seed) {
        RandomPlayTally tally;
        PlayRandomBoard(*driver, seed, tally);
        Random chance = Random::Rules();
        return fmt::format(
            "won {} lost {} shots {} boosters {} undos {} compared {} drawn {}; score {}; next {}; {}",
            tally.won, tally.lost, tally.shots, tally.boosters, tally.undos, tally.compared,
            tally.playedDraws, Corvalis::GameLogic::Inst->GameState.Score, chance.Value(), BoardText());
    }
};

TEST_F(SameGameTest, ARandomBoardPlaysTheSameAfterAnotherAsInAGameOfItsOwn) {
    // Board 2521 is won with its first shot, and leaves its closing bonus and popups behind; board 2505 is
    // lost after an undo.
    const std::string fresh = Play(2505);
    StartGame({});
    Play(2521);
    EXPECT_EQ(Play(2505), fresh);
}

}  // namespace
