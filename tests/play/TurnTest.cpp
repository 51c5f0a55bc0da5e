#include <fmt/format.h>

#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/covers/HelmatCover.h"
#include "board/covers/PlainCovers.h"
#include "board/goals/GoalEvents.h"
#include "board/grid/LevelUtils.h"
#include "engine/audio/AudioSource.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundNames.h"
#include "play/PlayTest.h"
#include "play/aim/AimLine.h"
#include "play/field/GameScroll.h"
#include "playtest/LevelState.h"
#include "playtest/boards/BoardText.h"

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

    /// How many of that colour have left the board.
    static int Gone(ColorBubbleType color) {
        const std::vector<int>& gone = Logic().ColorBubDestroyCount;
        return gone.empty() ? 0 : gone.at(static_cast<int>(color));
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

TEST_F(TurnTest, TheScoreShownClimbsWithTheModelsScoresEachAtItsMoment) {
    for (const int framesPerSecond : {60, 24}) {
        SCOPED_TRACE(framesPerSecond);
        Restart({}, framesPerSecond);
        // Five reds pop one after another, and the yellow that hung from them falls and is scored as it
        // lands.
        Enter("script R\nR R R R . . . . . . G\n . . . . Y . . . . .");
        Shoot(*driver, AngleTo({0, 4}));
        driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
        const std::vector<TurnEvent> events = Logic().TurnEvents();
        std::vector<int> shown, due;
        while (!Logic().IsTurnOver() || IsScorePending()) {
            int owed = 0;
            for (const TurnEvent& event : events) {
                if (event.what == TurnEvent::What::Scored && event.at <= Logic().SincePlayStart() + 1e-3f)
                    owed += event.amount;
            }
            if (due.empty() || owed != due.back() || Logic().GameState.Score != shown.back()) {
                due.push_back(owed);
                shown.push_back(Logic().GameState.Score);
            }
            driver->Step();
        }
        EXPECT_EQ(shown, due);
        // It climbs pop by pop, and not all at once at the verdict.
        EXPECT_EQ(shown.back(), 5 * 10 + 20);
        EXPECT_GE(shown.size(), 6u);
    }
}

TEST_F(TurnTest, EachEntryOfTheAfterScrollQueueGoesAtTheMomentOfTheModelsScrollBeforeIt) {
    // The shot's group holds two entries of the after-scroll queue. A flash waits for the scroll after the
    // entry before it; the entry after a spark goes as the spark strikes. The scene sets each going when the
    // model says, so what follows comes when the model has it.
    for (const char* pair : {"R= R R=", "R= R R*", "R* R R*"}) {
        SCOPED_TRACE(pair);
        Restart({});
        Enter(fmt::format("script R\nG G G G G G G\n{} . . Y\n", pair));
        Shoot(*driver, AngleTo({1, 3}));
        driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
        const std::vector<TurnEvent> events = Logic().TurnEvents();
        std::vector<float> due, shown;
        for (const TurnEvent& event : events) {
            if (event.what == TurnEvent::What::Scrolled) due.push_back(event.at);
        }
        std::vector<bool> seen(events.size());
        while (!Logic().IsTurnOver()) {
            for (size_t i = 0; i < events.size(); ++i) {
                if (events[i].what != TurnEvent::What::Scrolled || seen[i] || !Logic().IsPlayed(i)) continue;
                seen[i] = true;
                shown.push_back(Logic().SincePlayStart());
            }
            driver->Step();
        }
        ASSERT_EQ(due.size(), 2u);
        EXPECT_THAT(shown, testing::Pointwise(testing::FloatNear(1e-3f), due));
    }
}

TEST_F(TurnTest, AVoidChainHoldsTheTurnUntilThePauseAfterItIsOver) {
    // The void that the shot's group fills chains with the reds beyond it: the turn rests until the model's
    // moment for the end of the pause after the chain.
    Enter("script R\nG R R V R R G\n");
    Shoot(*driver, AngleTo({1, 1}));
    driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
    const std::vector<TurnEvent> events = Logic().TurnEvents();
    const auto rested = std::ranges::find(events, TurnEvent::What::VoidsChained, &TurnEvent::what);
    ASSERT_NE(rested, events.end());
    while (!Logic().IsTurnOver()) driver->Step();
    EXPECT_GE(Logic().SincePlayStart(), rested->at - 1e-3f);
    EXPECT_EQ(BoardText(), "G . . . . . G");
}

TEST_F(TurnTest, TheComboRisesOnlyForAFirstScoreWithinTheWindowAndIsJudgedAsTheLauncherDoes) {
    struct Shot {
        Cell cell;
        /// A shell that it flies through on the way.
        std::optional<Cell> shell{};
    };
    const struct {
        const char* name;
        const char* map;
        std::vector<Shot> shots;
        std::vector<int> scores;
        int comboAfter;
        bool judgesAtOnce;
    } kCases[] = {
        {"the first pop of a level scores 10", "R R . . . . . . . . G", {{{0, 2}}}, {3 * 10}, 1, true},
        {"a turn that only drops bubbles raises no combo",
         "R R . . . E . . . . G\n . . . . Y . . . . .",
         {{{0, 2}}, {{0, 9}, Cell{0, 5}}},
         {3 * 10, 1 * 20},
         1,
         false},
        {"a miss after a turn that scored late ends the combo in its own turn",
         "R R R R R . . . . . G",
         {{{0, 5}}, {{0, 9}}},
         {6 * 10, 0},
         0,
         true},
        {"a miss after a turn that scored in time keeps the combo until the next shot",
         "R R . . . . . . . . G",
         {{{0, 2}}, {{0, 9}}},
         {3 * 10, 0},
         1,
         true},
        {"the shot after a miss judges it at once",
         "R R . . . . . R R . G",
         {{{0, 2}}, {{0, 9}}, {{0, 6}}},
         {3 * 10, 0, 3 * 10},
         1,
         true},
    };
    // The game steps by the same time however often it is drawn, and so scores the same.
    for (const int framesPerSecond : {60, 24}) {
        Restart({}, framesPerSecond);
        for (const auto& test : kCases) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", test.name, framesPerSecond));
            Enter(std::string("script R G R\ngoal color P 1\n") + test.map);
            std::vector<int> scores;
            for (const Shot& shot : test.shots) {
                const int before = Logic().GameState.Score;
                if (shot.shell) {
                    AwaitTurn(*driver);
                    AimInfo aim = *Logic().MakeTrajectory({0, 1});
                    aim.crossedEmpties = {At(*shot.shell)};
                    aim.trajectoryInfo.back().position = CenterOf(shot.cell);
                    aim.trajectoryInfo.back().collideWorldBounds = Wall::Top;
                    aim.trajectoryInfo.back().bubbleCollision = nullptr;
                    Launcher().ShootBubble({0, 1}, aim);
                    FinishTurn();
                } else {
                    ShootInto(shot.cell);
                }
                scores.push_back(Logic().GameState.Score - before);
            }
            EXPECT_EQ(scores, test.scores);
            EXPECT_EQ(Logic().ScoreCombo(), test.comboAfter);
            EXPECT_EQ(Logic().FireballCombo(), test.comboAfter);
            EXPECT_EQ(Logic().TurnMatchCount() == 1, test.judgesAtOnce);
        }
    }
}

TEST_F(TurnTest, TheModelKeepsThePaceOfTheScene) {
    Enter("script R\nR J Rr + . . . . . . G\n . . . . . . . . . Y");
    const PaceRules pace = Logic().RunningPace();
    EXPECT_FLOAT_EQ(pace.popDelay, KitSettings().BubbleBombSequenceDelay);
    // Where the rows hang above the launcher.
    EXPECT_FLOAT_EQ(pace.HeightOf(1), At({1, 9})->Position().y - Logic().LauncherHeight());
    EXPECT_FLOAT_EQ(pace.HeightOf(0), At({0, 0})->Position().y - Logic().LauncherHeight());
    // How long a pop plays before it is scored, a colour bubble's and any other piece's.
    EXPECT_FLOAT_EQ(PaceRules{}.colorPopSeconds, At({0, 0})->StartPop());
    EXPECT_FLOAT_EQ(PaceRules{}.piecePopSeconds, At({0, 1})->StartPop());
    EXPECT_FLOAT_EQ(PaceRules{}.ropeSnapSeconds, At({0, 2})->GetCover<RopeCover>()->AniDuration("Pop"));
    EXPECT_FLOAT_EQ(PaceRules{}.plusMinusPopSeconds, At({0, 3})->StartPop());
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

TEST_F(TurnTest, ABoughtShotThatFliesOffTheBoardCountsAsTheModelResolvesIt) {
    // With one shot left after it, a fireball that lands nowhere still pops the launcher's spare bubble,
    // for its 10 points.
    Enter("shots 2\nscript R R R\nB G B G B G B G B G B\n");
    Launcher().CreatePurchasableBoosterBubble(Booster::FireBall);
    Shoot(*driver, 35);
    FinishTurn();
    EXPECT_FALSE(Logic().LandedCell());
    EXPECT_EQ(Board(), "BGBGBGBGBGB");
    EXPECT_EQ(Logic().GameState.Score, 10);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 1);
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

TEST_F(TurnTest, OnlyWhatTheModelQueuedActsAfterTheScroll) {
    // A flash that the model never queued is put in the queue as the shot lands: it leaves for nothing,
    // clears no row and counts for no goal.
    Enter("script R\ncolors R G\ngoal blockers # 1\n# R R . . G R= G . . #");
    AwaitTurn(*driver);
    Shoot(*driver, AngleTo({0, 3}));
    driver->WaitUntil([] { return Logic().LandedCell().has_value(); }, "the landing");
    Logic().AddScrollAfterAction(*At({0, 6}));
    bool isFlashHeard = false;
    while (!Logic().IsTurnOver()) {
        for (const AudioSource* source : World::Get().FindComponents<AudioSource>())
            isFlashHeard =
                isFlashHeard || (source->IsPlaying() && source->clip.Name() == Sound::kGamePopLightning);
        driver->Step();
    }
    FinishTurn();
    EXPECT_FALSE(isFlashHeard);
    EXPECT_EQ(Board(), "#....G.G..#");
    EXPECT_EQ(Gone(ColorBubbleType::Green), 0);
}

TEST_F(TurnTest, ASparkFliesWithoutTheColourOfItsBubble) {
    Enter("script R\ncolors R G\ngoal blockers # 1\n# R R* . . G G");
    ShootInto({0, 3});
    EXPECT_EQ(Board(), "#......");
    EXPECT_EQ(Gone(ColorBubbleType::Red), 2);
    EXPECT_EQ(Gone(ColorBubbleType::Green), 2);
    EXPECT_EQ(Logic().GameState.ExplodedBubbles.at(ColorBubbleType::NONE), 1);
}

TEST_F(TurnTest, ASparkWithNothingToFlyToIsNeitherScoredNorCounted) {
    Enter("script R\ncolors R\ngoal blockers # 1\n# . . . R* R* . . . . #");
    ShootInto({0, 3});
    EXPECT_EQ(Board(), "#.........#");
    EXPECT_EQ(Gone(ColorBubbleType::Red), 1);
    EXPECT_EQ(Logic().GameState.Score, 10);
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

TEST_F(TurnTest, AFriendFliesToItsCounterOnceAsTheModelFreesItWhetherItsBubblePopsOrFalls) {
    struct Arrivals final : IEventListener<CollectablesCollectedEvent> {
        int count = 0;
        void HandleEvent(CollectablesCollectedEvent event) override { count += event.Amount; }
    } arrivals;
    EventManager::RegisterListener<CollectablesCollectedEvent>(&arrivals);
    Enter("script R R\ngoal friends 3\nG . . R r R . . . g G\n . . . . b . . . . .");
    ShootInto({0, 2});
    EventManager::UnregisterListener<CollectablesCollectedEvent>(&arrivals);
    EXPECT_EQ(arrivals.count, 2);
    EXPECT_EQ(Logic().CollectableCount, 2);
    EXPECT_EQ(Board(), "G........GG");
}

TEST_F(TurnTest, HelmetsStandAsTheModelLeftThemAtTheLanding) {
    // With no aim bubble shown, the aim line opens none: the helmet beside the landing opens as the model
    // opens it, and one that was left open away from it shuts.
    Enter("script R\nG Bh . . . . . . Yh G");
    AimLine::Inst->showAimBub = false;
    auto* beside = At({0, 1})->GetCover<HelmatCover>();
    auto* far = At({0, 8})->GetCover<HelmatCover>();
    ASSERT_TRUE(beside && far);
    far->UpdateState(true);
    ShootInto({0, 2});
    AimLine::Inst->showAimBub = true;
    EXPECT_EQ(Board(), "GBR.....YG");
    EXPECT_TRUE(beside->isOpen);
    EXPECT_FALSE(far->isOpen);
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

TEST_F(TurnTest, ShotsTakenAwayPopTheLoadedBubblesOnlyWhenNoneIsLeft) {
    Enter("shots 2\nscript R R R R\nG . . . . . . . . . .\n");
    Launcher().AddBubble(-1);
    driver->Wait(1);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 1);
    EXPECT_NE(Launcher().PrimaryBubble(), nullptr);
    EXPECT_NE(Launcher().SecondaryBubble(), nullptr);
    EXPECT_EQ(Logic().GameState.Score, 0);

    // A minus that takes the last shot pops the loaded bubble, which the turn scores with the shot and the
    // minus.
    Enter("shots 2\nscript R R R R\nG . - . . . . . . . G\n");
    ShootInto({0, 3});
    EXPECT_EQ(Launcher().NumBubblesLeft(), 0);
    EXPECT_EQ(Launcher().PrimaryBubble(), nullptr);
    EXPECT_EQ(Launcher().SecondaryBubble(), nullptr);
    EXPECT_EQ(Logic().GameState.Score, 3 * 10);
}

TEST_F(TurnTest, ATwoColourShotBesideABlackHoleIsEitherSwallowedOrPopped) {
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        Restart({.seed = seed});
        // With its red half it pops the two reds and is left blue; its blue half matches nothing. Which half
        // it is, is the turn model's draw.
        Enter("script RB\nG . . R R . O . . . G\n");
        ShootInto({0, 5});
        EXPECT_THAT(Board(), testing::AnyOf("G..RR.#...G", "G....B#...G"));
        EXPECT_EQ(BoardText(), BoardText(Logic().Model()));
    }
}

TEST_F(TurnTest, ATwoColourBubbleThatABoughtBombHitsKeepsTheHalfThatTheModelDrew) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Restart({.seed = seed});
        Enter("G . RB . . . G\n");
        Launcher().CreatePurchasableBoosterBubble(Booster::Bomb);
        ShootInto({0, 3});
        EXPECT_THAT(Board(), testing::AnyOf("G.R...G", "G.B...G"));
        EXPECT_EQ(BoardText(), BoardText(Logic().Model()));
    }
}

TEST_F(TurnTest, ThePathThatWasFiredOpensTheShellsThatItCrossed) {
    Enter("script R\nG G G G G G G G G G G\n . . . E . E . . . .\n");
    const auto crossing = [](const Bubble* shell) -> std::pair<Vec2, AimInfo> {
        for (float degrees = 60; degrees <= 120; degrees += 0.5f) {
            AimInfo aim = *Logic().MakeTrajectory(Direction(degrees));
            if (aim.crossedEmpties.size() == 1 && aim.crossedEmpties.front() == shell)
                return {Direction(degrees), aim};
        }
        throw PlaytestError("no path crosses that shell alone");
    };
    Bubble* fired = At({1, 3});
    Bubble* aimedAt = At({1, 5});
    const auto [direction, aim] = crossing(fired);
    // Only aimed along, and never fired.
    crossing(aimedAt);

    Launcher().ShootBubble(direction, aim);
    FinishTurn();
    EXPECT_NE(At({1, 3}), fired);
    EXPECT_EQ(At({1, 5}), aimedAt);
}

TEST_F(TurnTest, ABubbleThatAnUndoTakesAwayIsNeitherScoredNorCountedAndSetsNothingOff) {
    // The shot stays beside a mine without popping anything; the undo takes it away under none of the rules.
    Enter("script R R\ngoal color R 5\nG G G G M G G G G G G\n");
    const std::string before = Board();
    ShootInto({1, 4});
    ASSERT_TRUE(dynamic_cast<ColorBubble*>(At({1, 4})));
    ASSERT_EQ(Gone(ColorBubbleType::Red), 0);
    const int hits = Logic().popBubbleCount;

    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Logic().GameState.Score, 0);
    EXPECT_EQ(Gone(ColorBubbleType::Red), 0);
    EXPECT_EQ(Logic().popBubbleCount, hits);
}

TEST_F(TurnTest, DiamondsPoppedInPlayCountUpToTheEventsStepAndNoFurther) {
    Enter("script R\nG . . . R R R . . . G\n");
    for (const Cell cell : {Cell{0, 4}, Cell{0, 5}, Cell{0, 6}})
        dynamic_cast<ColorBubble*>(At(cell))->SetCollectType(COLLECT_TYPE::Diamond);
    UserInfoMgr::UserInfo().collectItemCount = 0;
    Screen().diamondsWanted = 2;
    int arrivals = 0;
    QelEventManager::addEventListener(EventId::kOnEventItemCollected, &Logic(), [&] { ++arrivals; });
    ShootInto({0, 3});
    EXPECT_EQ(UserInfoMgr::UserInfo().collectItemCount, 2);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(TurnTest, AnUndoGivesTheShotsDiamondsBackToTheirBubbles) {
    // From none collected as from some: no count may keep a diamond that the undo put back on the board.
    for (const int before : {0, 3}) {
        SCOPED_TRACE(before);
        Enter("script R R\nG . . . R R R . . . G\n");
        for (const Cell cell : {Cell{0, 4}, Cell{0, 6}})
            dynamic_cast<ColorBubble*>(At(cell))->SetCollectType(COLLECT_TYPE::Diamond);
        UserInfoMgr::UserInfo().collectItemCount = before;
        Screen().diamondsWanted = 10;
        ShootInto({0, 3});
        ASSERT_EQ(UserInfoMgr::UserInfo().collectItemCount, before + 2);

        ASSERT_TRUE(Logic().Undo());
        FinishTurn();
        EXPECT_EQ(UserInfoMgr::UserInfo().collectItemCount, before);
        for (const Cell cell : {Cell{0, 4}, Cell{0, 5}, Cell{0, 6}}) {
            const auto* bubble = dynamic_cast<const ColorBubble*>(At(cell));
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->CollectType, cell.column == 5 ? COLLECT_TYPE::None : COLLECT_TYPE::Diamond);
        }
        // The same shot again collects them again, and no more.
        ShootInto({0, 3});
        EXPECT_EQ(UserInfoMgr::UserInfo().collectItemCount, before + 2);
    }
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

TEST_F(TurnTest, AWinFiresTheShotsLeftEachForItsBonusAlone) {
    EnterLevel(*driver, 1);
    PlayToEnd(*driver);
    ASSERT_TRUE(Logic().GameWon);
    // The board is clear, so each shot left earns its bonus and nothing else: a firework is no pop.
    const int shotsLeft = Launcher().NumBubblesLeft();
    ASSERT_GT(shotsLeft, 0);
    const int owed = Logic().GameState.Score + 500 * shotsLeft;
    driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the end of the fireworks");
    driver->Wait(2);
    EXPECT_EQ(Logic().GameState.Score, owed);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 0);
}

TEST_F(TurnTest, EveryPopAndFallOfTheWinningShotIsScoredBeforeTheVerdict) {
    // Eleven reds pop, and the eight yellows that hung from them fall.
    constexpr int kTurnScore = 11 * 10 + 8 * 20;
    for (const int shots : {1, 3}) {
        SCOPED_TRACE(shots);
        Enter(fmt::format("shots {}\nscript R\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y", shots));
        Shoot(*driver, 90);
        driver->WaitUntil([] { return Logic().GameWon; }, "the win");
        EXPECT_EQ(Logic().GameState.Score, kTurnScore);
        driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the result");
        driver->Wait(2);
        EXPECT_EQ(Logic().GameState.Score, kTurnScore + 500 * (shots - 1));
    }
}

TEST_F(TurnTest, AWinDropsTheBoardThatTheModelDroppedEachBubbleForItsBonus) {
    // The reds meet the goal; the four bubbles left fall as the model let them, and each pops for its bonus.
    Enter("shots 1\nscript R\ngoal color R 3\nR R . . . . . G G B B");
    Shoot(*driver, AngleTo({0, 2}));
    driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the result");
    driver->Wait(2);
    EXPECT_THAT(Logic().level->GetBubbles(), testing::IsEmpty());
    EXPECT_EQ(Logic().GameState.Score, 3 * 10 + 4 * 500);
    EXPECT_EQ(Logic().GameState.Score, Logic().FinalScore());
}

// The model's verdict comes before the falls of the winning turn have landed and the goal counters have
// filled: what goes at the win waits for the level to be won, a cloud's pop as much as the falls.
TEST_F(TurnTest, ACloudLeftAtAWinPopsWithTheRestOfTheBoardAsTheLevelIsWon) {
    // The reds meet the goal, and the yellow that hung from them falls: the level is won once it has landed
    // and the reds have reached their counter, and only then does the cloud pop, where it hangs, for nothing.
    Enter("shots 2\nscript R\ngoal color R 3\nR R . . . . . . . . C\n Y . . . . . . . . .");
    const Cell cloud{0, 10};
    AwaitTurn(*driver);
    Shoot(*driver, AngleTo({0, 2}));
    int framesWithoutCloud = 0;
    while (!Logic().GameWon) {
        driver->Wait(Clock::kStep);
        framesWithoutCloud = At(cloud) ? 0 : framesWithoutCloud + 1;
        ASSERT_LT(framesWithoutCloud, 6) << "the cloud went before the level was won";
    }
    driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the result");
    EXPECT_FALSE(At(cloud));
    EXPECT_EQ(Logic().GameState.Score, 3 * 10 + 20 + 500);
    EXPECT_EQ(Logic().GameState.Score, Logic().FinalScore());
}

// With no shot left no closing fireworks run, so the cloud that pops in place as the board falls at the win
// is scored like any pop, at the combo of the turn: 10 here, beside the three bonuses of what falls.
TEST_F(TurnTest, AtAWinWithNoShotLeftACloudThatPopsInPlaceIsScored) {
    Enter("shots 1\nscript R\ngoal color R 3\nR R . . . . . C G B B");
    Shoot(*driver, AngleTo({0, 2}));
    driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the result");
    driver->Wait(2);
    EXPECT_EQ(Logic().GameState.Score, 3 * 10 + 10 + 3 * 500);
    EXPECT_EQ(Logic().GameState.Score, Logic().FinalScore());
}

// The developer's "lc" completes the level by dropping the whole board: the win fires the shots left, and
// each must earn its bonus, in the score shown and in the score stored, as at any other win.
TEST_F(TurnTest, ALevelCompletedFromTheConsoleFiresTheShotsLeftEachForItsBonus) {
    Enter("shots 5\nscript R G R\nG R B Y G R B Y G R B\n");
    AwaitTurn(*driver);
    Logic().AllBubbleFalling();
    driver->WaitUntil([] { return Screen().wins > 0 && !Logic().IsScoreOwed(); }, "the result");
    driver->Wait(2);
    ASSERT_TRUE(Logic().GameWon);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 0);
    EXPECT_GE(Logic().FinalScore(), 5 * 500);
    EXPECT_EQ(Logic().GameState.Score, Logic().FinalScore());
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
    // The shot popped reds, and the mine that it set off turned some bubbles green.
    EXPECT_THAT(Logic().ColorBubDestroyCount, testing::Each(0));
    EXPECT_EQ(Logic().GameState.ExplodedBubbles[ColorBubbleType::Red], 0);
    EXPECT_EQ(Logic().GameState.CollectedBlockers[BlockerBubbleType::MineBubble], 0);
    EXPECT_EQ(Launcher().PrimaryBubble()->Type, ColorBubbleType::Red);
    EXPECT_EQ(Launcher().NumBubblesLeft(), 29);
    EXPECT_FALSE(Logic().Undo());
}

TEST_F(TurnTest, AShotTakenBackOverAndOverCountsEachTimeAsIfItWereTheFirst) {
    // Three reds pop, and the counter on one of them gives two shots.
    Enter("shots 5\nscript R R R R R R R R\ngoal color R 9\nG . . . R R2 . . . . G\n");
    const std::string before = Board();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int shotsBefore = Launcher().NumBubblesLeft();
        ShootInto({0, 3});
        EXPECT_EQ(Logic().GameState.Score, 30);
        EXPECT_EQ(Gone(ColorBubbleType::Red), 3);
        EXPECT_EQ(Launcher().NumBubblesLeft(), shotsBefore - 1 + 2);

        ASSERT_TRUE(Logic().Undo());
        FinishTurn();
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(Logic().GameState.Score, 0);
        EXPECT_EQ(Logic().ScoreCombo(), 0);
        EXPECT_EQ(Gone(ColorBubbleType::Red), 0);
        EXPECT_EQ(Logic().GameState.ExplodedBubbles[ColorBubbleType::Red], 0);
        // Only the shot itself stays spent.
        EXPECT_EQ(Launcher().NumBubblesLeft(), shotsBefore - 1);
        EXPECT_FALSE(Logic().GameWon);
    }
}

TEST_F(TurnTest, AnUndoOfALastShotThatGainedShotsLosesTheLevel) {
    Enter("shots 1\nscript R R R\nG . . . R R2 . . . . G\n");
    ShootInto({0, 3});
    ASSERT_EQ(Launcher().NumBubblesLeft(), 2);
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(Launcher().NumBubblesLeft(), 0);
    EXPECT_EQ(Screen().losses, 1);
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

TEST_F(TurnTest, TheShotsThatAPlusOrACounterGivesComeAsTheModelSaysAndOnce) {
    // A plus; and apart from it a pair of reds, one of which has a counter of two, which counts down once.
    Enter("shots 5\nscript R R R R R R\nG R R2 . . . . + . . G\n");
    AwaitTurn(*driver);
    Shoot(*driver, AngleTo({0, 6}));
    driver->WaitUntil([] { return Logic().LandedCell() == Cell{0, 6}; }, "the landing");
    const std::vector<TurnEvent>& events = Logic().TurnEvents();
    const auto plus = std::ranges::find(events, TurnEvent::What::ShotsGained, &TurnEvent::what);
    ASSERT_NE(plus, events.end());
    ASSERT_EQ(plus->amount, 1);
    const size_t index = static_cast<size_t>(plus - events.begin());
    EXPECT_EQ(Launcher().NumBubblesLeft(), 5 - 1);
    // The plus's shot comes as the model pops it, before the turn is over.
    driver->WaitUntil([index] { return Logic().IsPlayed(index); }, "the plus's shot");
    EXPECT_FALSE(Logic().IsTurnOver());
    EXPECT_EQ(Launcher().NumBubblesLeft(), 5 - 1 + 1);
    FinishTurn();
    EXPECT_EQ(Launcher().NumBubblesLeft(), 5);

    ShootInto({0, 3});
    EXPECT_EQ(Launcher().NumBubblesLeft(), 5 - 1 + 1);
    EXPECT_EQ(Launcher().NumBubblesLeft(), Logic().Model().Tallies().shotsLeft);
}
