/*
 * Checks work that is put off until later: delayed calls, polled conditions, delayed destruction
 * and the ticks of the second timer. The callbacks append to one string, so a single comparison
 * shows which of them ran, in what order and how often. The tests move the clock by stepping the
 * engine and set its scale to 0 to tell game time from real time.
 */
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/CheckExcute.h"
#include "foundation/timing/DelayDestroy.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/timing/GameSecTimer.h"
#include "support/EngineTest.h"

namespace {

struct TimingTest : EngineTest {
    // The text is captured by value, because the action runs long after the caller's argument is
    // gone.
    Action Note(std::string what) {
        return [this, what] { notes += what; };
    }
    std::string notes;
};

TEST_F(TimingTest, DelayedCallsRunInGameTimeUnlessCancelledOrOrphaned) {
    SceneObject& owner = SceneObject::Create("Owner");
    const auto calls = DelayedCall::Get();
    calls->call(nullptr, 0.5f, Note("a"), 7);
    calls->call(nullptr, 0.5f, Note("b"), 7);
    calls->call(&owner, 0.5f, Note("c"));
    calls->call(nullptr, 0.5f, [&](int value) { notes += std::to_string(value); }, 42, {});
    // Two calls carry the tag 7 and one removal takes only the first: "a" never runs while "b"
    // does.
    EXPECT_TRUE(calls->removeDelayCallByTag(7));
    // A null tag matches nothing, even though two untagged calls are waiting.
    EXPECT_FALSE(calls->removeDelayCallByTag(nullptr));
    owner.Destroy();

    // With the scale at 0 a whole second brings the calls no nearer. They run once 0.45 and 0.05
    // seconds have passed at normal scale.
    Clock::SetScale(0);
    StepSeconds(1);
    Clock::SetScale(1);
    StepSeconds(0.45);
    EXPECT_EQ(notes, "");
    StepSeconds(0.05);
    EXPECT_EQ(notes, "b42");
    EXPECT_FALSE(calls->removeDelayCallByTag(7));
}

TEST_F(TimingTest, APollEndsByItsConditionItsTimeLimitItsTagOrItsOwner) {
    SceneObject& owner = SceneObject::Create("Owner");
    bool isReady = false;
    int slowTests = 0;
    const auto ready = [&] { return isReady; };
    CheckExcute::Subscribe(
        nullptr, [] { return true; }, Note("now "));
    CheckExcute::Subscribe(nullptr, ready, Note("ready "));
    CheckExcute::Subscribe(nullptr, ready, Note("removed "), 0, -1, "tag");
    CheckExcute::Subscribe(&owner, ready, Note("orphan "));
    // This condition can never hold, so only the limit of 5 seconds ends the poll, and the
    // callback runs then all the same.
    CheckExcute::Subscribe(
        nullptr, [&] { return ++slowTests < 0; }, Note("expired"), 1, 5);
    // The condition is tested once while subscribing, so a true one runs its callback before any
    // frame.
    EXPECT_EQ(notes, "now ");

    CheckExcute::RemoveByTag("tag");
    owner.Destroy();
    isReady = true;
    StepSeconds(4.9);
    EXPECT_EQ(notes, "now ready ");
    StepSeconds(1);
    EXPECT_EQ(notes, "now ready expired");
    // One test at the start and one after each of about five seconds make six.
    EXPECT_EQ(slowTests, 6) << "once on subscribing, then about once a second";
}

TEST_F(TimingTest, AConditionThatThrowsIsDroppedWithoutItsCallback) {
    expectsFaults = true;
    int tests = 0;
    // The test made on subscribing returns false and the next one throws. The count stays at 2
    // through the remaining frames, so the poll is gone.
    CheckExcute::Subscribe(
        nullptr, [&] { return tests++ > 0 ? throw std::runtime_error("no") : false; }, Note("ran"));
    StepFrames(5);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(notes, "");
}

TEST_F(TimingTest, AddDelayDestroyUsesTheDelayAskedFor) {
    const Ref<SceneObject> quick = &SceneObject::Create("Quick");
    const Ref<SceneObject> spared = &SceneObject::Create("Spared");
    DelayDestroy::AddDelayDestroy(*quick, 0.5f);
    DelayDestroy::AddDelayDestroy(*spared, 0.5f);
    DelayDestroy::DisableDelayDestroy(*spared);
    StepSeconds(0.4);
    EXPECT_TRUE(quick);
    StepSeconds(0.2);
    EXPECT_FALSE(quick);
    EXPECT_TRUE(spared);
}

TEST_F(TimingTest, TicksCarryWholeSecondsAndTheTimeSpentAway) {
    for (const auto id : {EventId::kSecTimer, EventId::kSecTimerUnScaled, EventId::kApplicationActive}) {
        QelEventManager::addEventListener(id, nullptr, [&](ZEvent& event) {
            notes += fmt::format("{} {}, ", event._eventID, event.Value<int>().value_or(0));
        });
    }
    GameSecTimer::Get()->startSecTimer();
    GameSecTimer::Get()->startSecTimer();
    // One long step gives one tick that carries 2, not two ticks, and the half second left over is
    // kept. Starting the timer twice doesn't double the ticks.
    engine->Step(2.5f);
    Clock::SetScale(0);
    // Only the unscaled timer moves on: 0.5 left over and 0.6 make 1.1, hence a tick of 1.
    engine->Step(0.6f);
    EXPECT_EQ(std::exchange(notes, ""), "SecTimer 2, SecTimerUnScaled 2, SecTimerUnScaled 1, ");

    engine->Pause();
    // The time away counts for both timers even at scale 0. The scaled one still holds 0.5, yet
    // 125.7 gives 125 and not 126. ApplicationActive carries no number, so it is noted as 0.
    engine->Resume(125.7);
    EXPECT_EQ(notes, "SecTimer 125, SecTimerUnScaled 125, ApplicationActive 0, ");
}

}  // namespace
