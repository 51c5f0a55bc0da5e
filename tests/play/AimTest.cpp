/*
 * Plays shots through a touch driver and holds what the aim line shows against what the shot then
 * does. The usual path is to enter a text board, press and move a finger, read AimLine and Shooter
 * while it is down, then lift it and read the landing from Logic(). Aims are given as offsets or
 * angles from the launcher, with 90 degrees straight up; 31 to 149 degrees are used for shots,
 * while 29 and 151 must fire nothing.
 */
#include "board/covers/HelmatCover.h"
#include "board/covers/IceCover.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "play/PlayTest.h"
#include "play/aim/AimLine.h"
#include "play/aim/Shooter.h"

using namespace Corvalis;
using Booster = PurchasableBoosterBubbleType;

namespace {

/// Nothing pops on it, and it grows until it scrolls.
constexpr std::string_view kStones = R"(shots 60
script R B G Y P S R B G Y P S R B G Y P S R B G Y P S
# # # # # R # # # # #
 # . # # # # # # . #
# . . # # # # # . . #
 . . . # # # # . . .
. . . . # # # . . . .
 . . . . # # . . . .
. . . . . # . . . . .
)";

class AimTest : public PlayTest {
protected:
    /// Aims, checks the line against the finger and the window, lets go, and checks the landing against the
    /// line.
    void ExpectExactShot(float degrees) {
        SCOPED_TRACE(degrees);
        AwaitTurn(*driver);
        const Vec2 finger = Aim(*driver, degrees);
        // The line, the cell and the position are copied while the finger is down, so the checks
        // after the landing compare with what was shown before the shot.
        const std::vector<Vec2> line = AimLine::Inst->Points();
        const Cell shown = AimLine::Inst->AimBubble()->GetCell();
        const Vec2 shownAt = AimLine::Inst->AimBubble()->Position();
        ASSERT_GE(line.size(), 2u);
        EXPECT_LT(glm::distance(line.front(), Launcher().CurrentBubble()->Position()), 0.001f);
        // Only the inner points are bounces: of four points, 1 and 2 are checked. A bubble turns
        // when its edge meets the wall, so its centre stays half a bubble short of the world's
        // edge, on either side of x = 0.
        for (size_t corner = 1; corner + 1 < line.size(); ++corner)
            EXPECT_NEAR(std::abs(line[corner].x) + kBubbleSize / 2, Camera::MainView().world.Max().x, 0.001f);
        if (!Shooter::Inst->AinImfo()->trajectoryInfo.back().nonDraw)
            EXPECT_LT(glm::distance(line.back(), shownAt), 1.2f * kBubbleSize);
        if (line.size() > 2) EXPECT_NEAR(AngleOf(line[1] - line[0]), degrees, 0.01f);

        driver->Touch(TouchPhase::Up, finger);
        driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
        EXPECT_EQ(Logic().LandedCell(), shown);
        // This has to come before FinishTurn, because a bubble that matches may pop as the turn
        // plays on.
        EXPECT_LT(glm::distance(At(shown)->Position(), shownAt), 0.001f);
        FinishTurn();
    }

    // The camera is read on each call, so a point worked out before a resize is stale after it.
    static Vec2 OnScreen(Vec2 fromLauncher) {
        return Camera::MainView().WorldToScreen(Launcher().PrimaryPosInUI() + fromLauncher);
    }
};

TEST_F(AimTest, TheShotLandsWhereTheLineShowedAtAnyWindowShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {1280, 800}, {300, 1500}}) {
        SCOPED_TRACE(width);
        Restart({.width = width, .height = height});
        Enter(kStones);
        // Twenty-one angles, 31, 36.9 and so on up to 149, fit into the 60 shots of kStones, which
        // is entered afresh for each window.
        for (float degrees = 31; degrees < 150; degrees += 5.9f) ExpectExactShot(degrees);
    }
}

TEST_F(AimTest, TheWallsFollowTheWindowAndTheLevel) {
    Enter(kStones);
    ExpectExactShot(40);
    Display::SetWindowSize(600, 1400);
    ExpectExactShot(141);

    // In mid-flight too.
    Shoot(*driver, AngleTo({2, 1}));
    Display::SetWindowSize(1600, 900);
    FinishTurn();
    EXPECT_EQ(Logic().LandedCell(), (Cell{2, 1}));
    ExpectExactShot(52);

    // This row has 15 cells where kStones has 11, so walls kept from the last level would bend the
    // shot in the wrong place.
    Enter("R B G Y P S R B G Y P S R B G\n");
    ExpectExactShot(35);
}

TEST_F(AimTest, AFlatAimOrADragBelowTheLauncherFiresNothing) {
    Enter(kStones);
    // Two ends are just too flat, at 29 and 151 degrees, and one lies below the launcher. Each
    // touch starts at a good aim, so it is the move that hides the line, before the finger lifts.
    for (const Vec2 end : {Direction(29) * 2.0f, Direction(151) * 2.0f, Vec2{1, -0.2f}}) {
        driver->Touch(TouchPhase::Down, OnScreen({0, 2}));
        driver->Step();
        EXPECT_TRUE(AimLine::Inst->isShow());
        driver->Touch(TouchPhase::Move, OnScreen(end));
        EXPECT_FALSE(AimLine::Inst->isShow());
        driver->Touch(TouchPhase::Up, OnScreen(end));
    }
    // The other way round: a touch that begins below the launcher fires nothing even when it ends
    // at a good aim.
    driver->Drag(OnScreen({2, -0.5f}), OnScreen({0, 2}));
    EXPECT_EQ(Launcher().NumBubblesLeft(), 60);

    driver->TapAt(OnScreen({0, 2}));
    EXPECT_EQ(Launcher().NumBubblesLeft(), 59);
}

TEST_F(AimTest, AimingAgainDuringAFlightDoesNotChangeThatShot) {
    Enter("script R B\nR Rh . . . G G . . . .\n . . . . . . . . . .\n E E E E E E E E E Er E\n");
    Shoot(*driver, AngleTo({0, 2}));
    const Vec2 finger = Aim(*driver, 60);
    driver->Wait(1);
    driver->Touch(TouchPhase::Move, OnScreen({1, -1}));
    driver->Touch(TouchPhase::Up, finger);
    FinishTurn();
    EXPECT_THAT(Board(), testing::StartsWith(".....GG...."));
    // Eleven shells and two greens make 13. A shell counts either as collected or as still on the
    // board, so the sum holds however many the shot burst, and one lost or counted twice would
    // break it.
    EXPECT_EQ(
        Logic().GameState.CollectedBlockers[BlockerBubbleType::Empty] + Logic().level->GetCount<Bubble>(true),
        13);
    EXPECT_EQ(At({2, 2}), nullptr);
}

TEST_F(AimTest, ATutorialsFingerNeverFiresAndNeverKeepsTheLauncher) {
    Enter(kStones);
    Shooter::Inst->HandleTouchDownTutorialFunc(true, Launcher().PrimaryPosInUI() + Vec2{1, 2});
    EXPECT_TRUE(AimLine::Inst->isShow());
    // Switching input off fires an aim that the player holds, as a later test checks, but it must
    // drop this one.
    Shooter::Inst->SetInputEnabled(false);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 60);

    Shooter::Inst->HandleTouchDownTutorialFunc(true, Launcher().PrimaryPosInUI() + Vec2{1, 2});
    ExpectExactShot(100);
}

TEST_F(AimTest, TheLineStopsAtTheThirdWallAndSparksAtTheBouncesBeforeIt) {
    Restart({.width = 900, .height = 2100});
    Enter("show 3\nR . . . B\n");
    const SceneObject& aimLine = AimLine::Inst->Object();
    const auto sparks = [&] {
        std::string shown;
        for (const char* spark : {"Touch1", "Touch2"}) shown += aimLine.Find(spark)->IsActive() ? '*' : '.';
        return shown;
    };
    const Vec2 finger = Aim(*driver, 32);
    driver->Touch(TouchPhase::Move, finger);
    // Four points are the start, two bounces and the end at the third wall, while the path itself
    // goes on beyond them.
    EXPECT_EQ(AimLine::Inst->Points().size(), 4u);
    EXPECT_GT(Shooter::Inst->AinImfo()->trajectoryInfo.size(), 4u);
    EXPECT_EQ(sparks(), "**");

    driver->Touch(TouchPhase::Move, OnScreen(Direction(60) * 3.0f));
    EXPECT_EQ(AimLine::Inst->Points().size(), 3u);
    EXPECT_EQ(sparks(), "*.");
    driver->Touch(TouchPhase::Move, OnScreen(Direction(90) * 3.0f));
    EXPECT_EQ(sparks(), "..");
    // The aim at 90 degrees has put the sparks out, so one is lit again first; otherwise the last
    // check would pass without the cancelled aim having cleared anything.
    driver->Touch(TouchPhase::Move, OnScreen(Direction(60) * 3.0f));
    driver->Touch(TouchPhase::Move, OnScreen({0, -1}));
    EXPECT_EQ(sparks(), "..");
}

TEST_F(AimTest, AHelmetOpensWhileTheShotWouldLandBesideIt) {
    Enter("R R R R R Rh R R R R R\n");
    HelmatCover* helmet = At({0, 5})->GetCover<HelmatCover>();
    ASSERT_NE(helmet, nullptr);
    AwaitTurn(*driver);
    const float besideIt = AngleTo({1, 5});
    const float away = AngleTo({1, 0});
    driver->Touch(TouchPhase::Move, Aim(*driver, besideIt));
    EXPECT_TRUE(helmet->isOpen);
    driver->Touch(TouchPhase::Move, OnScreen(Direction(away) * 3.0f));
    EXPECT_FALSE(helmet->isOpen);
    driver->Touch(TouchPhase::Move, OnScreen(Direction(besideIt) * 3.0f));
    EXPECT_TRUE(helmet->isOpen);
}

TEST_F(AimTest, AFireBallFliesTheFirstSegmentAndItsLineGoesStraightOn) {
    Enter("R B G Y P S R B G Y P\n");
    AwaitTurn(*driver);
    ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(Booster::FireBall));
    driver->Touch(TouchPhase::Move, Aim(*driver, 40));
    const std::vector<StepInfo>& path = Shooter::Inst->AinImfo()->trajectoryInfo;
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1].collideWorldBounds, Wall::FireBallEnd);
    const std::vector<Vec2>& line = AimLine::Inst->Points();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(glm::distance(line[0], line[1]), 100, 0.01f);
    EXPECT_NEAR(AngleOf(line[1] - line[0]), 40, 0.01f);
}

TEST_F(AimTest, SwitchingAimingOffDuringAnAimFiresIt) {
    Enter(kStones);
    AwaitTurn(*driver);
    driver->Touch(TouchPhase::Move, Aim(*driver, AngleTo({2, 1})));
    // No Up event is sent, so the switch itself has to fire the aim, and the count drops from 60
    // to 59 at once.
    Shooter::Inst->SetInputEnabled(false);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 59);
    EXPECT_FALSE(Shooter::Inst->IsUserPressing());
    EXPECT_FALSE(AimLine::Inst->isShow());
    FinishTurn();
    EXPECT_EQ(Logic().LandedCell(), (Cell{2, 1}));
}

TEST_F(AimTest, TheNukesPreviewMarksItsTargetsAndChangesNothing) {
    Enter("G G G RB Ri R R Y G G G\n");
    ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(Booster::NukeBomb));
    // A copy of the generator: if the preview drew from the real one, their next values would
    // differ at the end.
    Random untouched = Random::Rules();
    // The first aim is beside the two-colour and the iced bubble, the second beside the reds in
    // columns 5 and 6. The marks are read after both, so those of the first must be gone by then.
    for (const Cell cell : {Cell{1, 3}, Cell{1, 5}}) {
        driver->Touch(TouchPhase::Move, Aim(*driver, AngleTo(cell)));
        driver->Wait(0.2);
    }
    EXPECT_THAT(AimLine::Inst->MarkedCells(), testing::ElementsAre(Cell{0, 5}, Cell{0, 6}, Cell{1, 5}));
    EXPECT_FALSE(At({0, 4})->GetCover<IceCover>()->reserveRemove);
    EXPECT_EQ(Logic().lastShotBubbleColorType, ColorBubbleType::NONE);
    EXPECT_EQ(Random::Rules().Value(), untouched.Value());
}

}  // namespace

namespace {

/// Stones in the row that a line bomb would clear, gaps beside the landing, and groups beside it.
constexpr std::string_view kBoosterBoard = R"(shots 20
R # G . Y B R G # B Y
 G B . R # Y B G . R
R G B Y # G B Y R G B
)";

}  // namespace

/// A two-colour bubble beside the landing, whose half the nuke takes a group by is drawn by chance.
constexpr std::string_view kTwoColourBoard = R"(shots 20
B B B B R R R R G G G
 G Y G RB Y G Y G Y G
)";

TEST_F(AimTest, ABoughtBoostersPreviewMarksTheCellsThatItsShotBlasts) {
    struct Case {
        Booster booster;
        std::string_view board;
        Cell landing;
    };
    const Case cases[] = {{Booster::Bomb, kBoosterBoard, {3, 5}},
                          {Booster::NukeBomb, kBoosterBoard, {3, 5}},
                          {Booster::HorizontalBomb, kBoosterBoard, {3, 5}},
                          {Booster::NukeBomb, kTwoColourBoard, {2, 4}}};
    for (const auto& [booster, board, landing] : cases) {
        SCOPED_TRACE(static_cast<int>(booster));
        Enter(board);
        AwaitTurn(*driver);
        ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(booster));
        const Vec2 finger = Aim(*driver, AngleTo(landing));
        driver->Wait(0.2);
        const std::vector<Cell> marked = AimLine::Inst->MarkedCells();
        driver->Touch(TouchPhase::Up, finger);
        driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
        ASSERT_EQ(Logic().LandedCell(), landing);
        std::vector<Cell> blasted;
        for (const TurnEvent& event : Logic().TurnEvents()) {
            if (event.what == TurnEvent::What::Aimed && event.cell == landing && event.to != kNoCell)
                blasted.push_back(event.to);
        }
        // A cell may be aimed at by several events in any order, while the marks are compared as a
        // sorted list without repeats. unique returns the leftover tail, which erase cuts off.
        std::ranges::sort(blasted);
        blasted.erase(std::ranges::unique(blasted).begin(), blasted.end());
        EXPECT_EQ(marked, blasted);
        // Rules out two lists that agree only because both are empty or hold a single cell.
        EXPECT_GT(marked.size(), 1u);
        FinishTurn();
        // What it blasted is gone, but a two-colour bubble, which keeps a half.
        for (const Cell cell : marked)
            EXPECT_EQ(At(cell) != nullptr, Logic().Model().Has(cell)) << cell.row << "," << cell.column;
        EXPECT_LT(std::ranges::count_if(marked, [](Cell cell) { return At(cell) != nullptr; }), 2);
    }
}
