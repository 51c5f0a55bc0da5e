/*
 * Plays a shot, undoes it and checks that the screen returns to what it showed before. The first
 * test takes a snapshot of the goals, score, shots and stars from the widgets themselves, before
 * the shot and after the undo, and compares the two as a whole. The second follows the booster
 * gauges, which must fill with the shot and be empty again after the undo. Both repeat this on one
 * board, so anything an undo leaves behind can show up in a later round.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/graphics/Image.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/hud/LevelGoalWidget.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/hud/ScoreStarWidget.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;

namespace {

/// What the screen shows of a level's counts.
struct Shown {
    std::vector<int> goalsLeft;
    std::vector<bool> goalsTicked;
    std::string score;
    std::string shots;
    float scoreBar = 0;
    std::vector<bool> stars;

    // Compares every field, the bar's fill exactly, so one check covers the whole display.
    bool operator==(const Shown&) const = default;
    // GoogleTest finds this by its name and prints both snapshots in words when they differ.
    friend void PrintTo(const Shown& shown, std::ostream* out) {
        *out << fmt::format("goals left {} ticked {}, score \"{}\", shots {}, bar {}, stars {}",
                            fmt::join(shown.goalsLeft, " "), fmt::join(shown.goalsTicked, " "), shown.score,
                            shown.shots, shown.scoreBar, fmt::join(shown.stars, " "));
    }
};

class UndoDisplayTest : public LevelScreenTest {
protected:
    static Shown Display() {
        Shown shown;
        for (const LevelGoalWidget* goal : LevelGoalsWidget::Inst->goalWidgets) {
            shown.goalsLeft.push_back(goal->Remaining());
            shown.goalsTicked.push_back(goal->IsReached());
        }
        shown.score = TextOf("Score/Points");
        shown.shots = TextOf("Launcher/Count");
        const Image& fill = Find<Image>("ScoreBar/Fill");
        shown.scoreBar = fill.fillAmount;
        for (const auto* star : fill.Object().GetComponentsInChildren<ScoreStarWidget>())
            shown.stars.push_back(star->IsOn());
        return shown;
    }
};

TEST_F(UndoDisplayTest, AfterAnUndoEveryCounterShowsWhatItShowedBeforeTheShot) {
    // A shot straight up pops three reds, one under a leaf and one with a counter of two shots, and drops two
    // friends, two blues and a jar: a goal of each kind is reached or counted down.
    Enter(R"(
script R R R R R R
g G . . . Rl . . . J Y
 . . . . R R2 . . . .
. . . b b . B J . . .)",
          "shots 10\nstars 10 20 100000\ngoal color R 4\ngoal color B 2\ngoal friends 3\ngoal leaves 1\n"
          "goal blockers J 2\n");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const Shown before = Display();
        const int shotsBefore = Launcher().NumBubblesLeft();
        PlayShot();
        const Shown after = Display();
        // Makes sure the shot changed the display; otherwise the comparison after the undo would
        // prove nothing.
        ASSERT_NE(after.goalsLeft, before.goalsLeft);
        ASSERT_TRUE(after.goalsTicked[1]);
        ASSERT_GT(Rules().GameState.Score, 0);

        ASSERT_TRUE(Rules().Undo());
        driver->Settle();
        Shown expected = before;
        // Only the shot itself stays spent.
        expected.shots = std::to_string(shotsBefore - 1);
        EXPECT_EQ(Display(), expected);
        EXPECT_EQ(Launcher().NumBubblesLeft(), shotsBefore - 1);
    }
}

TEST_F(UndoDisplayTest, AnUndoTakesBackWhatTheShotPutIntoTheGauges) {
    // The shot drops four bubbles for the bomb's gauge, and pops a combo for the rocket's.
    Enter(kStalk);
    // Held by reference, so the gauge sizes set in the loop reach the game's own settings.
    auto& config = UserInfoMgr::SrvInfo().gameConfig;
    config.FreeFireBallCount = 4;
    const auto& bomb = *InGameBoostersWidget::Inst->GetBtn(PurchasableBoosterBubbleType::Bomb);
    const Image& bombGauge = Find<Image>("Boosters/Bomb/Gauge");
    const Image& rocketGauge = Find<Image>("Boosters/FireBall/Gauge");
    // Four dropped bubbles leave a gauge of 5 short and fill one of 4. The repeated 5 catches
    // leftovers: if the undo kept the first four, the second shot would bring eight and fill it.
    for (const int fullGauge : {5, 5, 4}) {
        SCOPED_TRACE(fullGauge);
        config.FreeCircleBombCount = fullGauge;
        PlayShot();
        ASSERT_GT(bombGauge.fillAmount, 0);
        ASSERT_GT(rocketGauge.fillAmount, 0);
        EXPECT_EQ(bomb.IsGaugeFull(), fullGauge == 4);

        ASSERT_TRUE(Rules().Undo());
        driver->Settle();
        driver->Wait(1);
        EXPECT_EQ(bombGauge.fillAmount, 0);
        EXPECT_EQ(rocketGauge.fillAmount, 0);
        EXPECT_FALSE(bomb.IsGaugeFull());
    }
}

}  // namespace
