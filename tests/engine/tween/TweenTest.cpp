/*
 * Checks easing, curves, single tweens, sequences, paths and tweener components by stepping time
 * and reading the moved object. Most slides are linear, so expected positions can be worked out by
 * hand. Completion callbacks append words to a shared list, which shows both their order and that
 * none fires twice or after its target is gone. A step is a sixtieth of a second, longer than some
 * of the tweens used here.
 */
#include "engine/graphics/OpacityGroup.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/tween/Tweeners.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
    SceneObject& object = SceneObject::Create("Mover");
    std::vector<std::string> calls;

    Action Note(std::string text) {
        // Copies the text, since the callback runs long after the argument is gone. The list
        // itself belongs to the fixture, which must outlive the tween.
        return [this, text] { calls.push_back(text); };
    }
    Tween Slide(float x, float seconds) {
        return Tweens::Move(object, {x, 0}, seconds).WithEase(Ease::Linear);
    }
    float X() const { return object.Position().x; }
};

TEST(Ease, GivesKnownValuesAndMeetsBothEnds) {
    // Values follow from the formulas, for example OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875.
    const std::tuple<Ease, float, float> known[] = {
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0877f},   {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InExpo, 0.9f, 0.5f},
        {Ease::InOutCirc, 0.25f, 0.067f}, {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, progress, value] : known)
        EXPECT_NEAR(Eased(ease, progress), value, 1e-3) << EnumName(ease);
    // Walks the enumerators by number, so the eases from InSine to InOutBounce must stay
    // contiguous. It samples just inside the ends, where a jump would show even if 0 and 1
    // themselves were handled apart.
    for (auto ease = Ease::InSine; ease <= Ease::InOutBounce; ease = Ease(int(ease) + 1)) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // The flat stretch between 0.1 and 0.8 follows a steep rise, where a simple smooth curve would
    // swing above 1.
    const auto curve = Document::Parse("curve", "[[0, 0], [0.1, 1], [0.8, 1], [1, 0.5]]").Root().As<Curve>();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Past the last key the curve holds its last value.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f);
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.0001f);
    // Two keys at the same time leave no span to interpolate over, so they are rejected.
    EXPECT_THROW(Document::Parse("curve", "[[1, 0], [1, 1]]").Root().As<Curve>(), DataError);
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelay) {
    const Tween tween = Slide(10, 1).WithDelay(0.5f).OnComplete(Note("done"));
    StepSeconds(0.25);
    // Moved during the delay, so the start is 4 and not 0. Half a second into the slide x is 4 + 6
    // * 0.5 = 7.
    object.SetPosition({4, 0});
    StepSeconds(0.75);
    EXPECT_NEAR(X(), 7, 1e-3);
    StepSeconds(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsRunning());
    // Completing a tween that has already finished must not call back a second time.
    tween.Complete();
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsAndFollowsTheChosenClock) {
    Clock::SetScale(0);
    const Tween frozen = Tweens::Rotate(object, 90, 0.1f);
    Slide(6, 0.5f).Yoyo(2).Unscaled().OnComplete(Note("back"));
    StepSeconds(0.75);
    // Two passes of half a second go 0, 6, 0; at 0.75 the second pass is half done, at 3. Scaled
    // time stands still, so the rotation is still running.
    EXPECT_NEAR(X(), 3, 1e-3);
    StepSeconds(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(calls, ElementsAre("back"));
    EXPECT_TRUE(frozen.IsRunning());
}

TEST_F(TweenTest, AnEndlessTweenNeverHangsTheFrame) {
    // This loop takes no time at all, so it may run just once per step; otherwise the first frame
    // would never end.
    Sequence(&object).Call(Note("tick")).Repeat();
    const Tween endless = Slide(5, 1).Repeat();
    StepFrames(3);
    EXPECT_EQ(calls.size(), 3u);
    // An endless tween has no last pass, yet completing it puts the object at the end value and
    // stops it.
    Tweens::Complete(object);
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_FALSE(endless.IsRunning());
}

TEST_F(TweenTest, ASequenceLosesNoTimeBetweenItsParts) {
    const Sequence sequence(&object);
    // Each part is shorter than a step, so leftover time must flow into the next part. Ten parts
    // then take 0.1 seconds, not ten frames.
    for (int i = 1; i <= 10; ++i) sequence.Then(Slide(static_cast<float>(i), 0.01f));
    sequence.Call(Note("arrived")).Pause(0.1f).Then(Slide(0, 0.1f));
    // The scaling starts together with the last slide, at 0.2, and lasts until 0.4. At 0.35 the
    // slide has ended but the sequence has not.
    sequence.Alongside(Tweens::Scale(object, 2, 0.2f)).OnComplete(Note("done"));
    StepSeconds(0.1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(calls, ElementsAre("arrived"));
    StepSeconds(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(sequence.IsRunning());
    StepSeconds(0.05);
    EXPECT_THAT(calls, ElementsAre("arrived", "done"));
}

TEST_F(TweenTest, EndsWithItsTargetOrOwner) {
    const std::function<void(SceneObject&)> endings[] = {
        &SceneObject::Destroy, &SceneObject::EndUse, Tweens::Kill, [](SceneObject&) { Tweens::KillAll(); }};
    for (const auto& end : endings) {
        auto& graphic = Make<SpriteGraphic>();
        Tweens::Fade(graphic, 0, 0.1f).OnComplete(Note("faded"));
        Sequence(&graphic.Object()).Pause(0.1f).Call(Note("called"));
        // Lets the tweens begin, so that the ending interrupts running ones.
        StepFrames();
        end(graphic.Object());
        StepSeconds(0.2);
    }
    SceneObject& owner = SceneObject::Create("Owner");
    // The target lives on here; the end of the bound owner alone has to stop the slide.
    Slide(1, 0.1f).BoundTo(&owner).OnComplete(Note("slid"));
    owner.Destroy();
    StepSeconds(0.2);
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(TweenTest, CallbacksMayDestroyStartAndThrow) {
    expectsFaults = true;
    Sequence(&object)
        .Call([&] {
            // Starts many tweens while this one is still being advanced, so growing storage must
            // not invalidate what is in use. Destroying the owner then ends the sequence before
            // its next call.
            for (int i = 0; i < 100; ++i) Tweens::Value(nullptr, 0, 1, 1, [](float) {});
            object.Destroy();
        })
        .Call(Note("after its owner"));
    // The log shows "broken" once after three frames, so a throw ends even a repeating sequence.
    Sequence(nullptr).Call([] { throw std::runtime_error("broken"); }).Repeat();
    Sequence(nullptr).Call(Note("unharmed"));
    StepFrames(3);
    EXPECT_THAT(calls, ElementsAre("unharmed"));
    EXPECT_THAT(logged, ElementsAre("broken"));
}

TEST_F(TweenTest, OverlappingShakesAndPunchesLeaveNoTrace) {
    object.SetPosition({3, 4});
    // The second round starts while the first still displaces the object. Had it taken that
    // displaced pose as its rest, the object would end up beside (3, 4).
    for (int i = 0; i < 2; ++i) {
        Tweens::Shake(object, {1, 0}, 0.5f);
        Tweens::Punch(object, 0.3f, 0.5f);
        StepFrames(4);
    }
    EXPECT_NE(X(), 3);
    EXPECT_GT(object.LocalScale().x, 1.1f);
    StepSeconds(0.5);
    EXPECT_NEAR(glm::distance(object.Position(), {3, 4}), 0, 1e-4);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-4);
}

TEST_F(TweenTest, APathIsTravelledEvenlyThroughItsPoints) {
    Tweens::FollowPath(object, {{0, 0}, {2, -2}, {4, 0}}, 1).WithEase(Ease::Linear);
    StepSeconds(0.5);
    // Both legs are equally long, so half the time leads exactly to the middle point.
    EXPECT_NEAR(glm::distance(object.Position(), {2, -2}), 0, 1e-3);
    StepSeconds(0.5);
    EXPECT_EQ(object.Position(), Vec2(4, 0));
    EXPECT_NEAR(Path(std::vector<Vec2>{{0, 0}, {8, 0}}).At(0.25f).x, 2, 1e-4);
    // A path of length zero must return its point instead of dividing by that length.
    EXPECT_EQ(Path(std::vector<Vec2>{{1, 1}, {1, 1}}).At(0.5f), Vec2(1, 1));
}

// Takes its parameters by value because a coroutine keeps copies of those across waits, whereas
// references to the caller's temporaries would dangle.
Routine FadeOut(Ref<SceneObject> object, Action then) {
    co_await Tweens::Fade(*object, 0, 0.5f);
    then();
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    Make<Component>().StartRoutine(FadeOut(&object, Note("faded")));
    StepFrames(29);
    EXPECT_THAT(calls, ElementsAre());
    StepFrames();
    EXPECT_THAT(calls, ElementsAre("faded"));
    EXPECT_EQ(object.GetComponent<OpacityGroup>()->alpha, 0);
}

TEST_F(TweenTest, ATweenerPlaysForwardAndBackFromWhereItIs) {
    auto& tweener = object.AddComponent<PositionTweener>();
    tweener.to = {10, 0};
    tweener.delay = 0.5f;
    tweener.finished.Add(nullptr, Note("finished"));
    tweener.WhenFinished(nullptr, [&] { tweener.PlayReverse(); });
    tweener.SetEnabled(false);
    // Plays although the component is disabled. It is halfway at 1 second: 0.5 of delay, then 0.5
    // of travel.
    tweener.PlayForward();
    StepSeconds(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    StepSeconds(1.25);
    // Forward ends at 1.5 and the reverse waits out the delay again until 2. At 2.25 a quarter of
    // the way back is done: 10 - 2.5 = 7.5.
    EXPECT_NEAR(X(), 7.5, 1e-3);
    StepSeconds(2);
    EXPECT_EQ(X(), 0);
    // The permanent listener hears both ends, while WhenFinished fires once; firing again would
    // start another reverse.
    EXPECT_THAT(calls, ElementsAre("finished", "finished"));
}

TEST_F(TweenTest, ATweenerDoesNotReachIntoItsObjectsNextUse) {
    auto& once = object.AddComponent<PositionTweener>();
    once.to = {10, 0};
    once.WhenFinished(nullptr, Note("arrived"));
    once.Restart();
    object.AddComponent<ScaleTweener>([](ScaleTweener& pulse) {
        pulse.to = Vec2{3};
        pulse.style = TweenStyle::PingPong;
        pulse.autoPlay = true;
    });
    StepSeconds(0.5);
    object.SetActive(false);
    // Ends the use in mid-flight: the slide stops at 5 and its pending callback is dropped, so the
    // later restart finishes in silence.
    object.EndUse();
    object.SetActive(true);
    StepSeconds(1.25);
    EXPECT_NEAR(X(), 5, 1e-3);
    // The pulse starts afresh in the new use. After 1.25 seconds it is a quarter of the way back
    // from 3 to 1, at 2.5.
    EXPECT_NEAR(object.LocalScale().x, 2.5, 1e-3);
    once.Restart();
    StepSeconds(1);
    EXPECT_THAT(calls, ElementsAre());
}

}  // namespace
