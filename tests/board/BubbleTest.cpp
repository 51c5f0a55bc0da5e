/*
 * Plays single bubbles through creation, flight, landing, falling and return to the pool, on small
 * boards that Build makes from text maps. The tests step time by chosen amounts, so that a check
 * falls at a known moment of a flight or a fall. What a bubble reports to the level is read from
 * rules.calls, and what it leaves behind is found by counting the objects still in use in pool and
 * fx. PathTo supplies the paths for most of the shots, and its wall and touched bubble decide how
 * a flight ends.
 */
#include <set>

#include "backend/records/UserInfoMgr.h"
#include "board/BoardTest.h"
#include "board/KindIcons.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/Falling.h"
#include "board/bubbles/HangBody.h"
#include "engine/core/Random.h"
#include "engine/effects/Trail.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/physics/Body.h"

namespace Corvalis {
namespace {

using namespace testing;
using enum ColorBubbleType;

/// A push aside and up, as the turn model draws one for a fall.
constexpr Vec2 kPush{-0.75f, 1.25f};

class BubbleTest : public BoardTest {
protected:
    /// Straight up from the launcher, for half a second.
    static AimInfo PathTo(Wall wall, Bubble* touched = nullptr) {
        // The end lies half a unit under the touched bubble, or at (0, 1) when there is none. The
        // path starts at the same x and y -4, so a path without a target covers 5 units in its
        // half second.
        const Vec2 end = touched ? touched->Position() - Vec2{0, 0.5f} : Vec2{0, 1};
        return {{{.position = {end.x, -4}, .bubbleCollision = {}},
                 {.position = end, .duration = 0.5f, .collideWorldBounds = wall, .bubbleCollision = touched}},
                {}};
    }
};

TEST_F(BubbleTest, EveryKindIsMadeFromItsRecordAndLeavesNothingBehind) {
    Level& level = Build(R"(
        J  #  V  C  X  O  Z  M  q  Q  u  U  E  {  }  ^S
         *  <  >  \  /  @  !  %  W  =  F  +  -  I  &
        Rw Rl Rs Rp Rk Ri R3 Rb Rd Rm R* R= R~ Rr Re Rh
         r  RB yG #w *l .  .  .  .  .  .  .  .  .  .)");
    for (Bubble* bubble : level.GetBubbles()) {
        // The record is looked up through the bubble's own Row and Column, so a wrong cell shows
        // up here as a record that does not match. This has to come before the turn, because a
        // turn can change covers and colours.
        const TilePtr& record = rules.levelInfo->Tiles[bubble->Row].Tiles[bubble->Column];
        EXPECT_TRUE(bubble->GetTileInfo()->Equal(record.get())) << PrintToString(bubble->GetCell());
        EXPECT_TRUE(bubble->IsSpring());
    }
    PassTurn();
    StepSeconds(1);
    for (Bubble* bubble : level.GetBubbles()) {
        bubble->ShowExplosionFx(fx);
        EXPECT_LE(bubble->StartPop(), dynamic_cast<ColorBubble*>(bubble) ? 0.25f : 1);
    }
    StepSeconds(0.25);
    // The cells are empty as soon as the return is asked for, with no time stepped before the
    // count. The pooled objects and effects are only expected back after three more seconds.
    for (Bubble* bubble : level.GetBubbles()) bubble->ReturnPooledObject(1);
    EXPECT_EQ(level.GetCount(false), 0);
    StepSeconds(3);
    EXPECT_EQ(CountInUse(pool), 0);
    EXPECT_EQ(CountInUse(fx), 0);
}

TEST_F(BubbleTest, APooledBubbleComesBackAsNew) {
    Build("rw B");
    ColorBubble& used = At<ColorBubble>(0, 0);
    used.SetCollectType(COLLECT_TYPE::Diamond);
    used.IsBeingDestroyed = true;
    used.Object().SetLocalScale(0.4f);
    // The bubble goes back 0.2 seconds into both a fall and a pop, so the pool receives it with
    // unfinished work as well as a changed scale, a collect type and the destroyed flag.
    used.GetComponent<Falling>()->Fall(kPush);
    used.StartPop();
    StepSeconds(0.2);
    used.ReturnPooledObject(0);

    ColorBubble& fresh = factory.CreateColorBubble(Green);
    // All that follows rests on getting the same object back: with another bubble the checks could
    // pass without showing that anything was reset.
    ASSERT_EQ(&fresh, &used);
    // Half a second passes first, so that a fall or pop left running from the first use has time
    // to show.
    StepSeconds(0.5);
    EXPECT_TRUE(fresh.IsLive() && !fresh.IsOnGrid() && !fresh.cover &&
                fresh.CollectType == COLLECT_TYPE::None);
    EXPECT_THAT(fresh.Object().GetComponentsInChildren<Graphic>(), ElementsAre(&fresh.BallSprite()));
    EXPECT_EQ(fresh.BallSprite().sprite, KindIcon(Green));
    EXPECT_EQ(fresh.GetSortingOrder(), At(0, 1).GetSortingOrder());
    EXPECT_EQ(fresh.HangPosition(), fresh.Position());
    EXPECT_FLOAT_EQ(fresh.Size(), kBubbleSize);
}

TEST_F(BubbleTest, AReturningBubbleLeavesItsSuccessorInTheCell) {
    Build("R B");
    // The reference is taken before the successor is added, because At(0, 0) finds the successor
    // from then on. A return may empty the cell only while it still holds the returning bubble;
    // clearing it by row and column alone would take the green one off the grid.
    Bubble& leaving = At(0, 0);
    rules.AddBubble(factory.CreateColorBubble(Green), 0, 0, true);
    leaving.ReturnPooledObject(1);
    EXPECT_EQ(At<ColorBubble>(0, 0).Type, Green);
}

TEST_F(BubbleTest, RandomCellsTakeTheStoredOrderAndWrap) {
    Build("colors R G B\n1 2 3 4 ?");
    const std::vector<ColorBubbleType> order = ColorOrder::Read().value();
    // Digits count from 1 through the stored order and wrap: with three colours, the 4 in column 3
    // takes order[3 % 3], the first colour again. The ? may take any of them, so it is only
    // checked for membership.
    for (int column = 0; column < 4; ++column) EXPECT_EQ(At<ColorBubble>(0, column).Type, order[column % 3]);
    EXPECT_THAT(order, Contains(At<ColorBubble>(0, 4).Type));
}

TEST_F(BubbleTest, ShootableColoursAreThoseOnScreenAndThoseThatAGoalStillWants) {
    Level& level = Build("show 3\ngoal color Y 2\nP P P\nP P\nR SB R\nG J");
    // The pink rows are above the screen and add no colour. The green bubble is on screen, but it
    // is leaving and so adds none either.
    At(3, 0).IsBeingDestroyed = true;
    const auto shootable = [&] {
        factory.PostLevelInitialize(level);
        return factory.ShootingAvailableColor;
    };
    EXPECT_THAT(shootable(), ElementsAre(Red, Blue, Sky));
    // Yellow is nowhere on the board. It is offered for the sake of the goal alone, and only once
    // the game has started.
    rules.GameStarted = true;
    EXPECT_THAT(shootable(), ElementsAre(Red, Blue, Sky, Yellow));
    // Index 5 belongs to yellow: two destroyed meet the goal of 2, and the colour drops out again.
    rules.ColorBubDestroyCount = {0, 0, 0, 0, 0, 2};
    EXPECT_THAT(shootable(), ElementsAre(Red, Blue, Sky));
    // The reset goes by the whole level record and not by the screen, so it brings back pink from
    // the top rows and green, whose bubble is leaving. Green is then the last of the five, and its
    // next colour wraps round to pink.
    factory.ResetAvailableShootingBubbles(*rules.levelInfo);
    EXPECT_THAT(factory.ShootingAvailableColor, ElementsAre(Pink, Red, Blue, Sky, Green));
    EXPECT_EQ(factory.GetNextColor(Green), Pink);
}

TEST_F(BubbleTest, AShotHandsItselfOverOnceAtTheEndOfItsPath) {
    Build("R B");
    const std::pair<AimInfo, const char*> cases[] = {{PathTo(Wall::None, &At(0, 1)), "touched 0,1"},
                                                     {PathTo(Wall::Top), "ceiling"},
                                                     {PathTo(Wall::ScreenBottom), "missed"},
                                                     {PathTo(Wall::None), "missed"}};
    for (const auto& [aim, outcome] : cases) {
        rules.calls.clear();
        Bubble& shot = factory.CreateColorBubble(Red);
        shot.Shoot({0, 1}, aim);
        // At 0.4 of the 0.5 seconds nothing may have been reported yet. The two seconds after that
        // run well past the end, so a second report would show as an extra element.
        StepSeconds(0.4);
        EXPECT_TRUE(Bubble::IsShootFlying() && rules.calls.empty());
        StepSeconds(2);
        // The flag belongs to the class and not to one shot, so a flight that left it set would
        // carry over into the next case.
        EXPECT_FALSE(Bubble::IsShootFlying());
        EXPECT_THAT(rules.calls, ElementsAre(outcome));
        EXPECT_EQ(shot.Position(), aim.trajectoryInfo.back().position);
        EXPECT_EQ(CountInUse(fx), 0);
    }
}

TEST_F(BubbleTest, ATrailLetGoLosesItsRibbonAtOnceAndReturnsOnceItsSparksAreOut) {
    Build("R B");
    Bubble& shot = factory.CreateColorBubble(Red);
    SceneObject* trail = fx.AddBubbleTrail(shot, true);
    // The shot climbs from y 0 to 0.9 so that the ribbon has points to lose; without them, the
    // check for zero further down would prove nothing.
    for (int frame = 0; frame < 10; ++frame) {
        shot.Object().SetPosition({0, 0.1f * static_cast<float>(frame)});
        StepFrames();
    }
    const auto* ribbon = trail->GetComponent<Trail>();
    ASSERT_GT(ribbon->PointCount(), 0);

    fx.RemoveBubbleTrailOnParticleComplete(trail);
    EXPECT_EQ(ribbon->PointCount(), 0);
    // The object must stay out of the pool while its sparks finish, as returning it together with
    // the ribbon would cut them short.
    EXPECT_FALSE(trail->GetComponent<PooledObject>()->isInPool);
    StepSeconds(2);
    EXPECT_TRUE(trail->GetComponent<PooledObject>()->isInPool);
}

TEST_F(BubbleTest, AShotTakenAwayInFlightIsNoLongerFlying) {
    Build("R B");
    Bubble& shot = factory.CreateColorBubble(Red);
    shot.Shoot({0, 1}, PathTo(Wall::Top));
    StepSeconds(0.2);
    // The shot is taken 0.2 seconds into a flight of 0.5. The second that follows runs past the
    // planned end, where a flight still under way would report the ceiling.
    shot.ReturnPooledObject(0);
    StepSeconds(1);
    EXPECT_TRUE(!Bubble::IsShootFlying() && rules.calls.empty());
}

TEST_F(BubbleTest, ARocketThatHitsNothingFliesOnBeforeItIsGivenUp) {
    Build("R B");
    Bubble& rocket = pool.GetPurchasableBoosterBubble(PurchasableBoosterBubbleType::FireBall);
    rocket.Shoot({0, 1}, PathTo(Wall::FireBallEnd));
    StepSeconds(1.3);
    EXPECT_THAT(rules.calls, IsEmpty());
    // The path rises 5 units in 0.5 seconds, which is 10 units a second. Flying on at that speed
    // for the 0.8 seconds after its end takes the rocket from y 1 to y 9. Its miss is due between
    // 1.3 and 1.5 seconds, not at the end of the path as for the other shots.
    EXPECT_NEAR(rocket.HangPosition().y, 9, 0.4);
    StepSeconds(0.2);
    EXPECT_THAT(rules.calls, ElementsAre("missed"));
}

TEST_F(BubbleTest, ALandingMakesTheBoardWobbleAndThenLeaveTheSimulation) {
    Build("R B");
    Bubble& touched = At(0, 1);
    factory.CreateColorBubble(Red).Shoot({0, 1}, PathTo(Wall::None, &touched));
    // The shot arrives at 0.5, so this looks 0.07 seconds into the wobble. Position stays with the
    // cell while HangPosition swings, and the two must agree again once the bodies are switched
    // off.
    StepSeconds(0.57);
    EXPECT_GT(touched.HangPosition().y, touched.Position().y + 0.02f);
    StepSeconds(1);
    EXPECT_EQ(touched.HangPosition(), touched.Position());
    EXPECT_THAT(World::Get().FindComponents<Body>(), Each(Property(&Body::IsEnabled, false)));
}

TEST_F(BubbleTest, AFallLandsOnceAtTheLauncherAndScoresNothingOfItsOwn) {
    Build("Rl B");
    Falling& falling = *At(0, 0).GetComponent<Falling>();
    // It drops with the turn's push, and draws none of its own from the game's chance.
    Random chance = Random::Rules();
    // The second call must change nothing: the leaf is counted as the fall begins, and it is
    // counted once, as is the landing later on.
    falling.Fall(kPush);
    falling.Fall(kPush);
    // The copy gives the value that the shared generator had next before the falls. A draw inside
    // Fall would have moved the generator on, and the two values would differ.
    EXPECT_EQ(Random::Rules().Value(), chance.Value());
    EXPECT_EQ(At(0, 0).Body().Velocity(), kPush);
    EXPECT_EQ(state.CollectedLeaves, 1);
    StepSeconds(0.5);
    EXPECT_THAT(rules.calls, IsEmpty());
    StepSeconds(3);
    // Its score is the turn model's, which the level shows.
    EXPECT_THAT(rules.calls, ElementsAre("clone"));
    // The blue bubble is the one still in use; the red one and its cover have both gone back.
    EXPECT_EQ(CountInUse(pool), 1);
}

TEST_F(BubbleTest, AFallAfterAWinPaysItsCellsBonusOnceWhetherOrNotItLandsFirst) {
    rules.GameWon = true;
    // With 0.3 the time runs out early in the fall. With 30 it cannot run out within the five
    // seconds stepped, so the landing has to finish the fall. Both ways must pay and call back
    // once.
    for (const float seconds : {0.3f, 30.0f}) {
        Build("R B");
        int completions = 0;
        At(0, 0).GetComponent<Falling>()->Fire(1, 2, true, true, seconds, [&](Bubble&) { ++completions; });
        StepSeconds(5);
        EXPECT_THAT(rules.calls, AllOf(Contains("pop").Times(1), Contains("bonus cell").Times(1),
                                       Not(Contains("bonus firework")), Not(Contains("clone"))));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(CountInUse(fx), 0);
    }
}

TEST_F(BubbleTest, AFallingBubbleBouncesOffTheBatWithOneFireworkInEachUse) {
    // At the size it has on the stage, whose 1080 units span the eleven columns.
    SceneObject& bat = Template("Pieces/Play/Bat").Instantiate();
    bat.SetLocalScale(11 * kBubbleSize / 1080);
    for (int use = 0; use < 2; ++use) {
        Build("R B");
        Bubble& bubble = At(0, 0);
        bat.SetPosition(bubble.HangPosition() - Vec2{0, 2});
        bubble.GetComponent<Falling>()->Fire(0, 0, false, false, 0);
        std::set<const SceneObject*> lit;
        int fireworks = 0;
        float lowest = bubble.HangPosition().y;
        for (int frame = 0; frame < 120; ++frame) {
            StepFrames();
            lowest = std::min(lowest, bubble.HangPosition().y);
            // A firework counts in the frame in which its marker is first seen out of the pool.
            // One that burns for 30 frames is in lit from the second frame on, so it adds 1 and
            // not 30.
            std::set<const SceneObject*> now;
            for (const PooledObject* marker :
                 fx.CelebrateFireWorkPool->Object().GetComponentsInChildren<PooledObject>(true))
                if (!marker->isInPool) now.insert(&marker->Object());
            for (const SceneObject* firework : now) fireworks += !lit.contains(firework);
            lit = now;
        }
        EXPECT_EQ(fireworks, 1) << use;
        // It bounced off, and did not fall through.
        EXPECT_GT(lowest, bat.Position().y);
        EXPECT_TRUE(bubble.IsHitBooster);
    }
}

TEST_F(BubbleTest, ADiamondIsHandedToTheLevelOnceAndTheBoardKeepsNoCount) {
    Build("R B");
    for (ColorBubble* bubble : Grid().GetBubbles<ColorBubble>()) {
        bubble->SetCollectType(COLLECT_TYPE::Diamond);
        // Each bubble is collected twice, so the two would make four calls if the repeat were not
        // ignored.
        bubble->CollectDiamond();
        bubble->CollectDiamond();
    }
    EXPECT_EQ(UserInfoMgr::UserInfo().collectItemCount, 0);
    EXPECT_THAT(rules.calls, ElementsAre("diamond", "diamond"));
}

TEST_F(BubbleTest, ASlimePushesItsRowToTheNearestGap) {
    // An open slime pushes to the right and a closed one to the left. In the second case J and #
    // each move one column into the gap at column 3, a new ball fills column 1, and the B beyond
    // the gap stays. With no gap on its side, as in the last two cases, the row stays as it was.
    const std::pair<const char*, const char*> cases[] = {{"} . B . .", "}BB.."},
                                                         {"} J # . B", "}BJ#B"},
                                                         {". J { B .", "JB{B."},
                                                         {"{ B . . .", "{B..."},
                                                         {"} B J", "}BJ"}};
    for (const auto& [map, after] : cases) {
        Level& level = Build(map);
        PassModelTurn();
        std::string row;
        for (Bubble* bubble : level.Tiles[0]) {
            // An empty cell is null, and dynamic_cast turns null into null, so empty cells and
            // colour bubbles both take the first branch.
            const auto* blocker = dynamic_cast<BlockerBubble*>(bubble);
            if (!blocker)
                row += bubble ? 'B' : '.';
            else if (blocker->Type == BlockerBubbleType::Slime)
                row += blocker->isOpen ? '}' : '{';
            else
                row += blocker->CanBeDestroyed(false) ? 'J' : '#';
        }
        EXPECT_EQ(row, after);
        EXPECT_TRUE(level.Validate());
        // The grid is already right at this point. The wait is for the drawn bubbles, which must
        // end at the centre of their cells and at full size.
        StepSeconds(1.5);
        for (const Bubble* bubble : level.GetBubbles()) {
            EXPECT_EQ(bubble->HangPosition(),
                      LevelUtils::CalculatePosition(rules.layoutInfo, 0, bubble->Column));
            EXPECT_FLOAT_EQ(bubble->Size(), kBubbleSize);
        }
    }
}

}  // namespace
}  // namespace Corvalis
