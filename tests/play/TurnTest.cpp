#include "backend/records/UserInfoMgr.h"
#include "board/grid/LevelUtils.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "play/PlayTest.h"
#include "play/field/GameScroll.h"

using namespace Corvalis;
using Booster = PurchasableBoosterBubbleType;

namespace {

class TurnTest : public PlayTest {
protected:
    /// Fires the loaded bubble along a path that ends at that point, as no aim would.
    void ForceShot(Vec2 end, Wall wall, Bubble* touched = nullptr) {
        AimInfo aim = *Logic().MakeTrajectory({0, 1});
        aim.trajectoryInfo.back().position = end;
        aim.trajectoryInfo.back().collideWorldBounds = wall;
        aim.trajectoryInfo.back().bubbleCollision = touched;
        Launcher().ShootBubble({0, 1}, aim);
        FinishTurn();
    }

    static Vec2 CenterOf(Cell cell) {
        return LevelUtils::CalculatePosition(GameLogic::layoutInfo, cell.row, cell.column);
    }
};

TEST_F(TurnTest, AMatchPopsWhatHungFromItFallsAndTheComboGrowsUntilAMiss) {
    Enter(R"(script R Y G B
B B . . R R . . Y Y G
 . . . . S . . . . .
. . . . S . . . . . .)");
    int turnEnds = 0;
    QelEventManager::addEventListener(EventId::kScrollComplete, &Logic(), [&] { ++turnEnds; });

    ShootInto({0, 6});
    EXPECT_EQ(Board(), "BB......YYG");
    EXPECT_EQ(Logic().GameState.Score, 3 * 10 + 2 * 20);
    ShootInto({0, 7});
    EXPECT_EQ(Logic().GameState.Score, 70 + 3 * 20);
    ShootInto({0, 5});
    ShootInto({0, 2});
    EXPECT_EQ(Board(), ".....G....G");
    EXPECT_EQ(Logic().GameState.Score, 130 + 3 * 10);
    EXPECT_EQ(turnEnds, 4);
}

TEST_F(TurnTest, AShotAtTheCeilingOverwritesNoBubble) {
    Enter("script R\nB B B B G Y . B B B B\n");
    ForceShot(CenterOf({0, 5}) + Vec2{0.1f, 0}, Wall::Top);
    EXPECT_EQ(Board(), "BBBBGYRBBBB");
}

TEST_F(TurnTest, ALastShotThatLandsNowhereStillDecidesTheLevel) {
    const std::function<void()> shots[] = {
        [&] {
            ForceShot(CenterOf({-1, 3}), Wall::None, At({0, 3}));
        },
        [&] {
            ForceShot(CenterOf({20, 3}), Wall::ScreenBottom);
        },
        [&] {
            Launcher().CreatePurchasableBoosterBubble(Booster::FireBall);
            Shoot(*driver, 35);
            FinishTurn();
        },
    };
    for (const auto& shoot : shots) {
        Enter("shots 1\nB G B G B G B G B G B\n");
        shoot();
        EXPECT_EQ(Screen().losses, 1);
        EXPECT_EQ(Board(), "BGBGBGBGBGB");
    }
}

TEST_F(TurnTest, TheTurnOfAShotThatFallsAfterASlimeBombDropsIslandsAndIsJudged) {
    Enter("shots 1\nscript R\nG . . . . Z . . . . .\n . . . . . B . . . .\n. . . . . . B . . . .\n");
    ShootInto({0, 4});
    EXPECT_EQ(Board(), "G..........");
    EXPECT_EQ(Screen().losses, 1);
}

TEST_F(TurnTest, AMineBesideAPoppedBubbleGoesOff) {
    Enter("script R\nG . . . R R M . . . G\n");
    ShootInto({0, 3});
    EXPECT_EQ(Board(), "G.........G");
    EXPECT_EQ(Logic().GameState.CollectedBlockers[BlockerBubbleType::MineBubble], 1);
}

TEST_F(TurnTest, AFlashJoltClearsTheRowThatItHungIn) {
    Enter("script R\nG G G G G G G G G G G\n B B # R R= . . Y Y Y\n");
    ShootInto({1, 5});
    EXPECT_EQ(Board(), "GGGGGGGGGGG|..#.......");
}

TEST_F(TurnTest, SparksAndFireballsWithoutATargetStillEndTheTurn) {
    for (const char* row : {"# . . . R* R* . . . . #", "# . F . & . . . . . #", "# . . . F . . . . . #"}) {
        SCOPED_TRACE(row);
        Enter(std::string("script R\ncolors R\ngoal blockers # 1\n") + row);
        ShootInto({0, 3});
        EXPECT_EQ(Board(), "#.........#");
        EXPECT_TRUE(Launcher().CanShoot());
    }
}

TEST_F(TurnTest, BlockerLeafAndFriendGoalsCanBeMet) {
    Enter(R"(script R B
goal blockers J 2
goal leaves 2
goal friends 2
G . . R r Gl . . . J G
 . . . J . . . . . .
. . . b Bl . . . . . .)");
    ShootInto({0, 2});
    EXPECT_FALSE(Logic().GameWon);
    ShootInto({0, 8});
    EXPECT_TRUE(Logic().GameWon);
}

TEST_F(TurnTest, ShotsEarnedByTheLastShotKeepTheLevelGoing) {
    for (const auto& [row, shots] : {std::pair{"G . . . + . . . . . .", 1}, {"G . . . R R3 . . . . .", 3}}) {
        Enter(std::string("shots 1\nscript R\n") + row);
        ShootInto({0, 3});
        EXPECT_EQ(Screen().losses, 0);
        EXPECT_EQ(Launcher().NumBubblesLeft(), shots);
        EXPECT_TRUE(Launcher().CanShoot());
    }
}

TEST_F(TurnTest, AMinusThatTakesTheLastShotWhileTheLauncherLoadsLosesTheLevel) {
    Enter("shots 2\nG . . . - . . . . . .\n");
    ShootInto({0, 3});
    EXPECT_EQ(Screen().losses, 1);

    Logic().ContinueGame(5);
    ShootInto({0, 7});
    EXPECT_EQ(Launcher().NumBubblesLeft(), 4);
}

TEST_F(TurnTest, ABoughtBombBesideABoosterGoesOffWhereItLanded) {
    Enter("G B . . . . * . Y Y G\n");
    Launcher().CreatePurchasableBoosterBubble(Booster::Bomb);
    ShootInto({0, 7});
    EXPECT_EQ(Board(), "GB........G");
    EXPECT_FALSE(Launcher().IsSpecialBubbleActive);
    EXPECT_EQ(Logic().normalShootCount, 0);
    EXPECT_EQ(Launcher().CurrentBubble(), Launcher().PrimaryBubble());
}

TEST_F(TurnTest, TheBoardScrollsToKeepItsLowestRowInPlaceUntilItsTopShows) {
    std::string map = "script R B\n# . . . . # . . . . G\n";
    for (int row = 1; row < 20; ++row) {
        const char* cell = row < 3 ? "#" : row < 17 ? "B" : "R";
        map += std::string(". . . . . ") + cell + (row % 2 ? " . . . .\n" : " . . . . .\n");
    }
    Enter(map);
    const float lowest = At({19, 5})->Position().y;
    ShootInto({20, 5});
    EXPECT_NEAR(At({16, 5})->Position().y, lowest, 0.001f);
    ShootInto({17, 5});
    EXPECT_NEAR(At({0, 5})->Position().y, GameScroll::Inst->TopPivotPosY(), 0.001f);
}

TEST_F(TurnTest, AWinRecordsProgressAtOnceAndFiresTheShotsLeftForABonus) {
    EnterLevel(*driver, 1);
    PlayToEnd(*driver);
    ASSERT_TRUE(Logic().GameWon);
    EXPECT_EQ(UserInfoMgr::NextLevel(), 2);
    const int owed = Logic().GameState.Score + 500 * Launcher().NumBubblesLeft();
    driver->WaitUntil([] { return Screen().wins > 0; }, "the end of the fireworks");
    driver->Wait(0.5);
    EXPECT_GE(Logic().GameState.Score, owed);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 0);

    EnterLevel(*driver, 1);
    PlayToEnd(*driver);
    EXPECT_EQ(UserInfoMgr::NextLevel(), 2);
    EXPECT_FALSE(UserInfoMgr::UnlockedNextLevel());
}

TEST_F(TurnTest, ARestartAtAnyMomentOfATurnLeavesNothingOfItBehind) {
    Enter("script R\nG G V R* r R4 F G G G G\n . . Bb . . . . . . .\n");
    const std::string fresh = Board();
    for (double moment = 0; moment < 3; moment += 0.17) {
        SCOPED_TRACE(moment);
        Shoot(*driver, AngleTo({1, 5}));
        driver->Wait(moment);
        Logic().RestartGame(START_TYPE::ST_RESTART);
        FinishTurn();
        EXPECT_EQ(Board(), fresh);
        EXPECT_EQ(Logic().GameState.Score + Logic().CollectableCount, 0);
        EXPECT_EQ(Launcher().NumBubblesLeft(), 30);
        EXPECT_FALSE(Logic().Undo());
    }
}

TEST_F(TurnTest, AnUndoRestoresTheBoardWithoutSettingAnythingOff) {
    Enter("script R B\nG G > G R Rw R M Y Y Y\n . . . . . S . . . .\n");
    const std::string before = Board();
    Shoot(*driver, AngleTo({1, 4}));
    AwaitTurn(*driver);
    ASSERT_NE(Board(), before);

    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(At({0, 5})->coverType, CoverType::Web);
    EXPECT_EQ(Logic().GameState.Score, 0);
    EXPECT_EQ(Logic().ColorBubDestroyCount[static_cast<int>(ColorBubbleType::Green)], 0);
    EXPECT_EQ(Launcher().PrimaryBubble()->Type, ColorBubbleType::Red);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 29);
    EXPECT_FALSE(Logic().Undo());
}

TEST_F(TurnTest, AnUndoTakesAShotOutOfARowThatTheSnapshotDidNotHave) {
    Enter("script R B G\n. . . . R Y B G . . .\n");
    ShootInto({1, 5});
    ShootInto({2, 5});
    const std::string before = Board();
    ShootInto({3, 5});
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Board(), before);
}

}  // namespace
