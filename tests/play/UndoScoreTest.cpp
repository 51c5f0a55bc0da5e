#include "play/PlayTest.h"

using namespace Corvalis;

namespace {

class UndoScoreTest : public PlayTest {};

TEST_F(UndoScoreTest, TheShotAfterAnUndoScoresAsIfTheUndoneShotHadNeverBeenFired) {
    // Each pair of reds pops with the next red shot. The combo grows by one with each turn that pops.
    struct Case {
        const char* name;
        /// The cells of the undone shot, taken back once or more.
        Cell undone;
        int undos;
    };
    for (const Case& c : {Case{"a shot that pops", {0, 8}, 3}, Case{"a shot that misses", {1, 9}, 2}}) {
        SCOPED_TRACE(c.name);
        Enter("script R R R R R R R R\nG R R . . . R R . . G\n");
        ShootInto({0, 3});
        const int first = Logic().GameState.Score;
        ASSERT_EQ(first, 30);
        for (int undo = 0; undo < c.undos; ++undo) {
            ShootInto(c.undone);
            ASSERT_TRUE(Logic().Undo());
            FinishTurn();
            EXPECT_EQ(Logic().GameState.Score, first);
            EXPECT_EQ(Logic().ScoreCombo(), 1);
        }
        // The second turn that pops, with the combo at two.
        ShootInto({0, 5});
        EXPECT_EQ(Logic().GameState.Score, first + 3 * 10 * 2);
    }
}

TEST_F(UndoScoreTest, AnUndoTakesBackTheShotsThatTheShotGainedAndNotThoseBoughtSince) {
    // Three reds pop, and the counter on one of them gives two shots.
    Enter("shots 5\nscript R R R R R R R R\nG . . . R R2 . . . . G\n");
    ShootInto({0, 3});
    ASSERT_EQ(Launcher().NumBubblesLeft(), 5 - 1 + 2);
    // As the shop of extra shots gives them.
    Launcher().AddBubble(5);
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Launcher().NumBubblesLeft(), 5 - 1 + 5);
}

}  // namespace
