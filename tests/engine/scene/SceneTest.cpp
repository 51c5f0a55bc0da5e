/*
 * Checks the life of scene objects: the order of component hooks, coroutines, references and
 * lifetimes, fixed time steps, placement under parents and scene changes. Probes and routines
 * append words to one shared trace, and the tests compare that trace with the expected order after
 * stepping frames. Timings rest on 60 steps a second, so half a second is 30 frames.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Component {
    Trace* trace = nullptr;
    Action onUpdate = [] {};

    void OnCreate() override { trace->push_back("create"); }
    void OnEnable() override { trace->push_back("enable"); }
    void OnStart() override { trace->push_back("start"); }
    void OnUpdate() override {
        trace->push_back("update");
        onUpdate();
    }
    void OnDisable() override { trace->push_back("disable"); }
    void OnDestroy() override { trace->push_back("destroy"); }
};

struct SceneTest : EngineTest {
    // The engine is a base-class member and would outlive the trace, which is destroyed first.
    // Ending it here lets the remaining probes write their last entries while the trace still
    // exists.
    ~SceneTest() override { engine.reset(); }

    Probe& MakeProbe(SceneObject* parent = nullptr) {
        // The trace is handed over in the setup callback because OnCreate already writes to it;
        // setting it after AddComponent returned would be too late.
        return SceneObject::Create("Probe", parent).AddComponent<Probe>([&](Probe& p) { p.trace = &trace; });
    }

    Routine Steps(float pause) {
        trace.push_back("first");
        co_await Seconds(pause);
        trace.push_back("second");
    }
    Routine Outer() {
        co_await Steps(0.5f);
        trace.push_back("outer");
    }
    Routine DestroyOwner(Component* owner) {
        owner->Object().Destroy();
        // The owner can still be read after Destroy, as the object lasts at least until this
        // routine gives up control. The wait that follows is where the routine ends.
        trace.push_back(owner->Name());
        co_await NextFrame();
        trace.push_back("never");
    }

    Trace trace;
};

TEST_F(SceneTest, HooksFollowTheAncestorsSwitchAndAnObjectMayDestroyItself) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    const Ref<Probe> probe = &MakeProbe(&parent);
    StepFrames();
    // Under an inactive parent a probe is created but neither enabled nor started.
    EXPECT_THAT(trace, ElementsAre("create"));

    probe->onUpdate = [&] { parent.Destroy(); };
    parent.SetActive(true);
    // The second frame shows that no update follows the one that destroyed the parent.
    StepFrames(2);
    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
    EXPECT_FALSE(probe);

    MakeProbe();
    EXPECT_FALSE(probe) << "a reused slot must not revive an old reference";
}

TEST_F(SceneTest, AnExceptionEndsOneHookAndNotTheFrame) {
    expectsFaults = true;
    // Using an empty reference throws inside the hook; the next probe must still get its update.
    MakeProbe().onUpdate = [] { Ref<SceneObject>()->Destroy(); };
    bool reached = false;
    MakeProbe().onUpdate = [&] { reached = true; };
    StepFrames();
    EXPECT_TRUE(reached);
    EXPECT_EQ(Log::FaultCount(), 1);
}

TEST_F(SceneTest, ALifetimeEndsWithAUseButAListenersDoesNot) {
    SceneObject& pooled = SceneObject::Create("Pooled");
    const Lifetime timer = &MakeProbe(&pooled);
    const Lifetime listener = timer.UntilDestroyed();
    // The end of a use reaches the child probe too: its plain lifetime is over, while the one from
    // UntilDestroyed lasts until Destroy.
    pooled.EndUse();
    EXPECT_FALSE(timer.IsAlive());
    EXPECT_TRUE(listener.IsAlive());
    pooled.Destroy();
    EXPECT_FALSE(listener.IsAlive());
    // A lifetime bound to nothing counts as alive, which lets callers pass nullptr for listeners
    // without an owner.
    EXPECT_TRUE(Lifetime(nullptr).IsAlive());
}

TEST_F(SceneTest, RoutinesNestAndWaitInGameTime) {
    const RoutineHandle handle = Make<Component>().StartRoutine(Outer());
    Clock::SetScale(0);
    StepSeconds(1);
    Clock::SetScale(1);
    // The second at scale 0 added no game time, so 29 frames fall one short of the half second.
    // The 30th finishes the inner routine and the outer one in the same frame.
    StepFrames(29);
    EXPECT_THAT(trace, ElementsAre("first"));
    StepFrames();
    EXPECT_THAT(trace, ElementsAre("first", "second", "outer"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWithTheirObject) {
    Component& hidden = Make<Component>();
    hidden.StartRoutine(Outer());
    // Switching the object off ends the routine for good; switching it on again does not resume
    // it. "first" is in the trace because StartRoutine runs up to the first wait at once.
    hidden.Object().SetActive(false);
    hidden.Object().SetActive(true);
    Component& doomed = Make<Component>("Doomed");
    doomed.StartRoutine(DestroyOwner(&doomed));
    StepSeconds(1);
    EXPECT_THAT(trace, ElementsAre("first", "Doomed"));
}

TEST_F(SceneTest, EveryFrameRateTakesTheSameSteps) {
    for (const int rate : {30, 60, 144}) {
        StartEngine();
        for (int frame = 0; frame < rate * 10; ++frame) engine->Advance(1.0 / rate);
        // Ten seconds hold 600 steps at any rate: at 30 a call takes two steps, at 144 many calls
        // take none. Adding up fractions may cost one step.
        EXPECT_NEAR(Clock::Frame(), 600, 1) << rate;
        EXPECT_EQ(Clock::Delta(), Clock::kStep);
    }
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingKeepsThePose) {
    SceneObject& panel = SceneObject::Create("Panel");
    SceneObject& bar = SceneObject::Create("Bar", &panel);
    bar.SetPlacement({.position = {0, -10}, .size = {-20, 20}, .anchorMin = {0, 1}, .anchorMax = {1, 1}});
    EXPECT_EQ(bar.Position(), Vec2(0, -10));
    panel.SetSize({200, 100});
    panel.SetLocalScale(2);
    // The bar is 200 - 20 = 180 wide and 20 high, centred 10 below the panel's top, at y = 50 - 10
    // = 40. Scale 2 turns that into 360 by 40 around (0, 80), so its corner is at (-180, 60).
    EXPECT_EQ(bar.WorldRect(), (Rect{-180, 60, 360, 40}));

    SceneObject& pin = SceneObject::Create("Pin");
    pin.SetPosition({30, 40});
    bar.SetLocalRotation(90);
    pin.SetParent(&bar);
    EXPECT_LT(glm::distance(pin.Position(), Vec2(30, 40)), 1e-3f);
    // The parent has world scale 2 and a quarter turn, so the pin's local values must change to
    // keep its world pose.
    EXPECT_EQ(pin.WorldScale(), Vec2(1));
    EXPECT_EQ(pin.Rotation(), 0);
}

TEST_F(SceneTest, ASceneReplacesAllButKeptObjectsAndAMissingOneReplacesNothing) {
    const Ref<SceneObject> kept = &SceneObject::Create("Kept");
    const Ref<SceneObject> passing = &SceneObject::Create("Passing");
    kept->KeepAcrossScenes();

    expectsFaults = true;
    Scenes::Load("Nowhere");
    StepFrames();
    // Loading an unknown scene logs one fault and leaves the current objects in place.
    EXPECT_TRUE(passing);

    Scenes::Load("Empty");
    StepFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(passing);
    EXPECT_EQ(Scenes::Current(), "Empty");
    EXPECT_EQ(Log::FaultCount(), 1);
}

}  // namespace
