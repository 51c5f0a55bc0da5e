/*
 * Checks object pools: who gets an object back, what is reset or cancelled between two uses, and
 * what becomes of pools when the scene changes. Objects that are handed out stay children of their
 * pool unless moved, and the pool finds them again that way.
 */
#include "engine/scene/Scenes.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/pools/DynamicPoolMgr.h"
#include "foundation/timing/DelayedCall.h"
#include "support/EngineTest.h"

namespace {

const Template kBall("Foundation/Ball");

struct PoolTest : EngineTest {
    static ObjectPool& MakePool() {
        auto& pool = Make<ObjectPool>();
        pool.Prefab = kBall;
        return pool;
    }
};

TEST_F(PoolTest, AnObjectIsQueuedOnceAndInItsOwnPoolHoweverItIsReturned) {
    ObjectPool& pool = MakePool();
    ObjectPool& other = MakePool();
    SceneObject* ball = pool.GetObject();
    EXPECT_TRUE(ball->IsActiveInScene());
    // The wrong pool passes the ball on to its own, and the second return changes nothing. The
    // queue therefore holds it once, and the second GetObject below must yield another object.
    other.ReturnObject(ball);
    pool.ReturnObject(ball);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_EQ(pool.GetQueue().size(), 1u);
    EXPECT_TRUE(other.GetQueue().empty());
    EXPECT_EQ(pool.GetObject(), ball);
    EXPECT_NE(pool.GetObject(), ball);
}

TEST_F(PoolTest, TimersDoNotReachIntoAnObjectsNextUse) {
    ObjectPool& pool = MakePool();
    SceneObject* ball = pool.GetObject();
    std::string fired;
    DelayedCall::Get()->call(ball, 0.1f, [&] { fired += "old"; });
    pool.ReturnObject(ball);
    // Neither a timer from the last use nor one set while the ball lies in the pool may fire after
    // it is handed out again.
    DelayedCall::Get()->call(ball, 0.1f, [&] { fired += "idle"; });
    DelayedCall::Get()->call(pool.GetObject(), 0.1f, [&] { fired += "new"; });
    StepSeconds(0.2);
    EXPECT_EQ(fired, "new");
}

TEST_F(PoolTest, ResetTakesBackOnlyWhatLiesUnderThePool) {
    ObjectPool& pool = MakePool();
    const Ref<SceneObject> stayed = pool.GetObject();
    const Ref<SceneObject> moved = pool.GetObject();
    stayed->SetLocalScale(3);
    moved->SetParent(nullptr);
    pool.Reset();
    EXPECT_FALSE(stayed->IsActive());
    EXPECT_EQ(stayed->LocalScale(), Vec2(1));
    // Init destroys what is still under the pool; the moved ball has no parent and survives.
    pool.Init();
    EXPECT_FALSE(stayed);
    EXPECT_TRUE(moved->IsActive());
}

TEST_F(PoolTest, DynamicPoolsReturnOnTimeAndDoNotPileUpAcrossScenes) {
    const auto pools = DynamicPoolMgr::Get();
    const Ref<SceneObject> ball = pools->Create(kBall, 1);
    EXPECT_EQ(ball->Parent()->ChildCount(), DynamicPoolMgr::DefaultInitialSize);
    StepSeconds(1.1);
    EXPECT_FALSE(ball->IsActive());

    // The transition is announced before the scene is loaded, as the pools from the old scene must
    // go: the one child at the end is the new pool.
    QelEventManager::dispatchEvent(EventId::kScreenTransition);
    Scenes::Load("Empty");
    StepFrames();
    EXPECT_TRUE(pools->Create(kBall));
    EXPECT_EQ(pools->Object().ChildCount(), 1);
}

}  // namespace
