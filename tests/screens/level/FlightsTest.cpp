/*
 * Checks the icons and bubble clones that fly to their counters: how many set off, that their
 * landings and completion are reported, and that the input locks they hold are given back. The
 * fixture enters one small map and counts landings and completions through two callbacks that the
 * tests pass to Collect. Flights run on while the driver steps, so tests wait for AwaitLandings,
 * or cut the flights off with a restart or a scene load and check that nothing remains.
 */
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "engine/graphics/SpriteGraphic.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/screens/SceneNames.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;

namespace {

class FlightsTest : public LevelScreenTest {
protected:
    FlightsTest() { Enter(kStalk, "goal friends\ngoal color Y 2"); }

    static PropertyCollectAnimMgr& Flights() { return *PropertyCollectAnimMgr::Inst; }
    void AwaitLandings() {
        driver->WaitUntil([] { return !PropertyCollectAnimMgr::IsCollectInProgress(); }, "the landings");
    }
    // Returns while the shot's turn is still running, with at least one clone in the air.
    void AwaitClones() {
        Shoot(*driver, 90);
        driver->WaitUntil([] { return PropertyCollectAnimMgr::CurrentFlyingBubbleCount() > 0; }, "a clone");
    }

    int landed = 0, completed = 0;
    Action countLanding = [this] { ++landed; };
    Action countCompletion = [this] { ++completed; };
};

TEST_F(FlightsTest, RewardLinesFlyTheirIconsAndCompleteOnce) {
    struct Case {
        std::vector<PropertyCollectAnimMgr::RewardObjInfo> lines;
        int icons;
    };
    // Gold flies one icon for every ten, at least one and at most 20: 250 gives 20, 5 gives 1, 30
    // gives 3. The two bombs beside the 30 make 5 icons. Amounts of zero or less and unknown names
    // give none.
    for (const Case& c : {Case{{{{}, "Gold", 250}}, 20}, Case{{{{}, "Gold", 5}}, 1},
                          Case{{{{}, "Gold", 30}, {{}, "Bomb", 2}}, 5},
                          Case{{{{}, "Gold", 0}, {{}, "Unheard of", 4}, {{}, "FireBall", 1}}, 1},
                          Case{{{{}, "Ball", -1}}, 0}, Case{{}, 0}}) {
        landed = completed = 0;
        Flights().Collect(c.lines, countCompletion, countLanding);
        // With nothing to fly, Collect completes before it returns; otherwise completion waits for
        // the landings.
        EXPECT_EQ(completed, c.icons == 0 ? 1 : 0);
        EXPECT_EQ(Screen().IsInputLocked(), c.icons > 0);
        AwaitLandings();
        EXPECT_EQ(landed, c.icons);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(LockCount(), 0);
    }
}

TEST_F(FlightsTest, OverlappingFlightsKeepTheirCountAndGiveBackTheirLocks) {
    Flights().Collect({}, FlightKind::kBall, 5, countCompletion, countLanding);
    driver->Wait(0.4);
    // A caller that fails must not keep the lock either.
    expectsFaults = true;
    Flights().Collect({}, FlightKind::kGold, 3, countCompletion, [this] {
        ++landed;
        throw std::runtime_error("a broken counter");
    });
    while (completed < 2) {
        // Five balls and three gold make 8 flights under two locks, one for each Collect. The
        // counter is raised before the callback throws, so a landing that fails still counts as
        // landed.
        ASSERT_EQ(Flights().ActiveCount(), 8 - landed);
        ASSERT_EQ(LockCount(), 2 - completed);
        // The callback's exception comes out of Step as a PlaytestError. It is swallowed so that
        // the stepping goes on to the remaining landings.
        try {
            driver->Step();
        } catch (const PlaytestError&) {
        }
    }
    EXPECT_EQ(Flights().ActiveCount(), 0);
    EXPECT_TRUE(Screen().CanPlayerShoot());
}

TEST_F(FlightsTest, ARestartInMidFlightCarriesNothingIntoTheNextAttempt) {
    AwaitClones();
    QelEventManager::addEventListener(EventId::kOneBubbleFallingComplete, &Screen(), countLanding);
    Flights().Collect();
    Restart();
    EXPECT_FALSE(PropertyCollectAnimMgr::IsCollectInProgress());
    EXPECT_EQ(Rules().CollectableCount, 0);
    EXPECT_EQ(landed, 0);

    PlayShot();
    EXPECT_EQ(Rules().CollectableCount, 2);
    // The listener was added before the restart and still hears these landings, so the 0 above
    // means that none was reported.
    EXPECT_EQ(landed, 4);
}

TEST_F(FlightsTest, LeavingTheSceneInMidFlightLeavesNoCountBehind) {
    AwaitClones();
    Flights().Collect({}, FlightKind::kBall, 5, countCompletion);
    driver->LoadScene(std::string(SceneName::kGame));
    EXPECT_FALSE(PropertyCollectAnimMgr::IsCollectInProgress());
    AwaitTurn(*driver);
    // Flights cut off by the scene load are dropped, not completed.
    EXPECT_EQ(completed, 0);
}

TEST_F(FlightsTest, ACloneCarriesNoDiamondThatItsObjectLeftTheBoardWith) {
    // A bubble goes back to its pool still carrying its diamond, as one that falls or that an undo takes
    // away does.
    auto& host = dynamic_cast<ColorBubble&>(*Rules().level->GetTile(0, 0));
    host.SetCollectType(COLLECT_TYPE::Diamond);
    Rules().DestroyBubble(&host, false, false, true);
    driver->Wait(2);
    ObjectPool& pool = *host.GetComponent<PooledObject>()->Pool;
    ASSERT_TRUE(host.GetComponent<PooledObject>()->isInPool);

    // Each of the pool's idle bubbles in turn makes a clone of a bubble without one.
    Bubble& source = *Rules().level->GetTile(0, 1);
    const auto markers = pool.Object().GetComponentsInChildren<PooledObject>(true);
    const auto idle = std::ranges::count(markers, true, &PooledObject::isInPool);
    // As many clones as there are idle bubbles empty the pool, so the host must be among those
    // used, whatever order the pool hands them out in.
    for (int i = 0; i < idle; ++i) PropertyCollectAnimMgr::BubbleCloneToFalling(source);
    ASSERT_FALSE(host.GetComponent<PooledObject>()->isInPool);
    EXPECT_EQ(host.CollectType, COLLECT_TYPE::None);
    EXPECT_THAT(host.Object().GetComponentsInChildren<Graphic>(), testing::ElementsAre(&host.BallSprite()));
}

}  // namespace
