/*
 * Drops balls onto floors, hangs them on springs and casts rays to pin down how bodies, colliders
 * and contact listeners behave together. Small static builders set up the scene, a recording
 * listener notes contacts and triggers, and the tests then step the engine and compare positions
 * with free-fall arithmetic. Tolerances leave room for motion being computed in steps. Layers
 * matter throughout: a ball on the default layer lands on the default floor, while one on "Bubble"
 * falls through it.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/VerticalSpring.h"
#include "support/EngineTest.h"

namespace {

struct Feeler : Component, ContactListener {
    std::vector<Vec2> contacts;
    int triggers = 0;
    // Starts as an empty function, because calling an empty std::function would throw in tests
    // that set no reaction.
    std::function<void(SceneObject&)> react = [](SceneObject&) {};

    void OnContact(const Contact& contact) override {
        // Recorded before reacting, since the reaction may remove the other object and the contact
        // still has to count.
        contacts.push_back(contact.relativeVelocity);
        react(contact.other.Object());
    }
    void OnTrigger(Collider&) override { ++triggers; }
};

struct PhysicsTest : EngineTest {
    static Body& Ball(Vec2 position, const char* layer = "FallingBubble", SceneObject* parent = nullptr) {
        auto& collider = Make<CircleCollider>("Ball", parent);
        collider.radius = 0.3f;
        collider.Object().SetLayer(LayerNumber(layer));
        collider.Object().SetPosition(position);
        return collider.Object().AddComponent<Body>();
    }
    /// Its top is at y = 0.
    static BoxCollider& Floor(const char* layer = "Wall") {
        auto& floor = Make<BoxCollider>("Floor");
        floor.size = {20, 1};
        floor.Object().SetLayer(LayerNumber(layer));
        floor.Object().SetPosition({0, -0.5f});
        return floor;
    }
    /// An anchor with a ball sprung under it.
    static VerticalSpring& Hang() {
        auto& spring = Make<VerticalSpring>("Anchor");
        // Kinematic, so gravity leaves the anchor where the test puts it.
        spring.Object().AddComponent<Body>().type = BodyType::Kinematic;
        // The ball is a child of the anchor, so moving or deactivating the anchor's object reaches
        // the ball as well.
        spring.hanging = &Ball({0, 0}, "Bubble", &spring.Object());
        spring.hanging->freezeX = spring.hanging->freezeRotation = true;
        return spring;
    }
    static Vec2 At(const Component& component) { return component.Object().Position(); }
};

TEST_F(PhysicsTest, TypeGravityAndConstraintsDecideHowABodyMoves) {
    Body& heavy = Ball({0, 0});
    Body& railed = Ball({0, 0});
    Body& driven = Ball({0, 0});
    Body& off = Ball({0, 0});
    heavy.gravityScale = 2;
    railed.freezeX = true;
    driven.type = BodyType::Kinematic;
    off.SetEnabled(false);
    for (Body* body : {&heavy, &railed, &driven, &off}) body->AddImpulse({2, 0});
    StepSeconds(1);
    // With double gravity a second of falling covers 0.5 * 2 * 9.81 = 9.81, while the impulse of 2
    // carries the ball 2 to the side.
    EXPECT_NEAR(glm::distance(At(heavy), {2, -9.81f}), 0, 0.2);
    EXPECT_EQ(At(railed).x, 0);
    EXPECT_NEAR(railed.velocity.y, -9.81, 0.01);
    // A kinematic body takes the impulse but no gravity, so it only drifts sideways.
    EXPECT_NEAR(glm::distance(At(driven), {2, 0}), 0, 1e-3);
    EXPECT_EQ(At(off), Vec2(0));
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnLayersThatMeetStopEachOther) {
    auto& feeler = Floor().Object().AddComponent<Feeler>();
    Body& stopped = Ball({-2, 2});
    Body& otherLayer = Ball({0, 2}, "Bubble");
    Body& switchedOff = Ball({2, 2});
    Body& changedLayer = Ball({4, 2}, "Bubble");
    // One step first, so that the collider switch and the layer change below hit bodies already in
    // the simulation, not ones still being set up.
    StepFrames();
    switchedOff.GetComponent<Collider>()->SetEnabled(false);
    changedLayer.Object().SetLayer(LayerNumber("FallingBubble"));
    StepSeconds(2);
    // A resting ball's centre lies one radius, 0.3, above the floor's top at 0.
    EXPECT_NEAR(At(stopped).y, 0.3, 0.02);
    EXPECT_NEAR(At(changedLayer).y, 0.3, 0.02);
    EXPECT_LT(At(otherLayer).y, -5);
    EXPECT_LT(At(switchedOff).y, -5);
    ASSERT_EQ(feeler.contacts.size(), 2u);
    // The ball's underside starts at 2 - 0.3 = 1.7 above the floor, so it lands at sqrt(2 * 9.81 *
    // 1.7), about 5.8. The sign is negative because the floor's listener sees the ball coming
    // down.
    EXPECT_NEAR(feeler.contacts[0].y, -std::sqrt(2 * 9.81 * 1.7), 0.3);

    feeler.Object().SetPosition({50, 0});
    StepSeconds(1);
    EXPECT_LT(At(stopped).y, -3) << "a sleeping body must notice that its floor has gone";
}

TEST_F(PhysicsTest, ATriggerReportsOnceToBothAndStopsNothing) {
    BoxCollider& bound = Floor("Bound");
    bound.isTrigger = true;
    auto& onBound = bound.Object().AddComponent<Feeler>();
    auto& onBall = Ball({0, 1}).Object().AddComponent<Feeler>();
    // Free fall for 1.5 seconds covers about 11, which takes the ball right through the trigger
    // and far below it.
    StepSeconds(1.5);
    EXPECT_EQ(onBound.triggers, 1);
    EXPECT_EQ(onBall.triggers, 1);
    EXPECT_TRUE(onBound.contacts.empty());
    EXPECT_LT(At(onBall).y, -5);
}

TEST_F(PhysicsTest, AListenerMayRemoveWhatTouchedAndNoStaleContactFollows) {
    const std::function<void(SceneObject&)> removals[] = {
        &SceneObject::Destroy, &SceneObject::EndUse, [](SceneObject& object) { object.SetActive(false); }};
    for (const auto& remove : removals) {
        StartEngine();
        SceneObject& balls = SceneObject::Create("Balls");
        // Three balls at equal height reach the floor together. The first contact removes their
        // common parent, so the two other contacts must be dropped and the count stays at 1
        // instead of 3.
        for (float x : {-1, 0, 1}) Ball({x, 1}, "FallingBubble", &balls);
        auto& feeler = Floor().Object().AddComponent<Feeler>();
        feeler.react = [&](SceneObject&) { remove(balls); };
        StepSeconds(1);
        EXPECT_EQ(feeler.contacts.size(), 1u);
    }
}

TEST_F(PhysicsTest, ASpringBobsVerticallyAndSettlesAtItsAnchorHoweverThatIsTurned) {
    VerticalSpring& spring = Hang();
    StepFrames();
    // The turn must not tilt the spring's axis: the ball still bobs along the world's y and comes
    // to rest at the anchor.
    spring.Object().SetRotation(60);
    // The sideways part of this velocity must come to nothing, because the ball's x is frozen.
    spring.hanging->velocity = {3, 3};
    StepFrames(3);
    EXPECT_GT(At(*spring.hanging).y, 0.03f);
    EXPECT_NEAR(At(*spring.hanging).x, 0, 1e-4);
    StepSeconds(2);
    EXPECT_NEAR(glm::length(At(*spring.hanging)), 0, 2e-3);

    spring.SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(At(*spring.hanging).y, -4);
}

TEST_F(PhysicsTest, ASleepingBodyGoesAlongWithAScrollAndSurvivesPooling) {
    VerticalSpring& spring = Hang();
    // Gives the ball time to settle, so the scroll below starts from a body at rest.
    StepSeconds(2);
    for (int frame = 1; frame <= 30; ++frame) {
        // Moves 0.2 a frame, ending at 30 * 0.2 = 6, where the collider is looked up afterwards.
        // The ball may lag by no more than 0.001 in any of these frames.
        spring.Object().SetPosition({0, 0.2f * static_cast<float>(frame)});
        StepFrames();
        ASSERT_NEAR(glm::distance(At(*spring.hanging), At(spring)), 0, 1e-3);
    }
    EXPECT_EQ(Physics::ColliderAt({0, 6}), spring.hanging->GetComponent<Collider>());

    spring.Object().SetActive(false);
    EXPECT_EQ(Physics::ColliderAt({0, 6}), nullptr);
    // Moved while inactive. The ball has to turn up at x = 2 although its x is frozen, since the
    // freeze limits simulated motion and not placement by code.
    spring.Object().SetPosition({2, 1});
    spring.Object().SetActive(true);
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(At(*spring.hanging), {2, 1}), 0, 1e-3);
}

// No frame is stepped in this test, so each query has to pick up transforms that changed since the
// last one.
TEST_F(PhysicsTest, RaysSeeWhatCodeHasJustMovedAndScaled) {
    BoxCollider& floor = Floor();
    Body& ball = Ball({0, 2}, "Bubble");
    const Vec2 down{0, -1};
    // The ball's top is at 2 + 0.3 = 2.3, which is 2.7 below the ray's start; that is why the ray
    // limited to 2 finds nothing.
    EXPECT_NEAR(Physics::CastRay({0, 5}, down)->point.y, 2.3, 1e-3);
    EXPECT_EQ(Physics::CastRay({0, 5}, down, Physics::kUnlimited, {"Wall"})->collider, &floor);
    EXPECT_FALSE(Physics::CastRay({0, 5}, down, 2));
    EXPECT_FALSE(Physics::CastRay({0, 5}, {0, 0}));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics::CastRay({0, 2}, down)->distance, 0);

    ball.Object().SetPosition({0, 3});
    ball.Object().SetLocalScale(2);
    // Scale 2 makes the radius 0.6, so the top is at 3.6 and the distance is 5 - 3.6 = 1.4.
    EXPECT_NEAR(Physics::CastRay({0, 5}, down)->distance, 1.4, 1e-3);
    // A floor scaled to nothing must drop out of queries. The ray at x = 3 also misses the ball,
    // whose radius is 0.6.
    floor.Object().SetLocalScale(0);
    EXPECT_FALSE(Physics::CastRay({3, 5}, down));
    Make<EdgeCollider>().to = {5, 0};
    EXPECT_NEAR(Physics::CastRay({3, 5}, down)->distance, 5, 1e-3);
}

TEST_F(PhysicsTest, TwoRunsEndAlike) {
    const auto run = [this] {
        StartEngine();
        Floor("Default").bounciness = 0.6f;
        std::vector<Body*> balls;
        for (int i = 0; i < 20; ++i)
            balls.push_back(&Ball({0.05f * float(i % 3), 1 + 0.7f * float(i)}, "Default"));
        StepSeconds(3);
        std::vector<float> ends;
        for (const Body* ball : balls) ends.push_back(At(*ball).x);
        return ends;
    };
    // Compares floats exactly and on purpose: a tiny difference in stepping order or leftover
    // state would grow with each bounce.
    EXPECT_EQ(run(), run());
}

}  // namespace
