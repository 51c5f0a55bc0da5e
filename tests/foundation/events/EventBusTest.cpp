/*
 * Checks two event buses: one delivers by id, with an optional owner and tag for each listener,
 * the other by the type of the value raised. The tests change the set of listeners during a
 * dispatch or between two, then count or spell out who was called.
 */
#include "foundation/events/EventManager.h"
#include "foundation/events/QelEventManager.h"
#include "support/EngineTest.h"

namespace {

using Bus = QelEventManager;
using EventBusTest = EngineTest;

struct Ear : Component {
    int heard = 0;
    void Hear() { ++heard; }
    void HearOnce(ZEvent& event) {
        ++heard;
        Bus::removeEventListener(event);
    }
};

// The first dispatch works from the listeners it began with: "removed" still runs, "late" has to
// wait, and "doomed" is skipped because its owner is gone. The first listener removes itself, so
// the second dispatch appends just " late".
TEST_F(EventBusTest, ADispatchCallsThoseWhoListenedWhenItBeganUnlessTheyAreDestroyed) {
    std::string order;
    Ear& doomed = Make<Ear>();
    Bus::addEventListener("id", nullptr, [&](ZEvent& event) {
        order += event.Value<std::string>().value_or("?");
        Bus::removeEventListenerByTag("removed");
        Bus::addEventListener("id", nullptr, [&] { order += " late"; });
        doomed.Object().Destroy();
        Bus::removeEventListener(event);
    });
    Bus::addEventListener("id", &doomed, [&] { order += " doomed"; });
    Bus::addEventListener(
        "id", nullptr, [&] { order += " removed"; }, "removed");

    Bus::dispatchEvent("id", ZEvent("first"));
    EXPECT_EQ(order, "first removed");
    Bus::dispatchEvent("id");
    EXPECT_EQ(order, "first removed late");
}

// The instance id and the object's pointer make the same tag, so the first two calls leave one
// registration. With the untagged Hear and HearOnce that makes 3. A null tag removes nothing, or
// the untagged Hear would be missing at the end.
TEST_F(EventBusTest, AMethodOfAnObjectIsOneCallbackAndRegistersOncePerTag) {
    Ear& ear = Make<Ear>();
    Bus::addEventListener("id", &ear, &Ear::Hear, ear.InstanceId());
    Bus::addEventListener("id", &ear, &Ear::Hear, &ear);
    Bus::addEventListener("id", &ear, &Ear::Hear);
    Bus::addEventListener("id", &ear, &Ear::HearOnce);
    Bus::dispatchEvent("id");
    EXPECT_EQ(ear.heard, 3);

    Bus::removeEventListenerByTag(nullptr);
    Bus::removeEventListener("id", {&ear, &Ear::Hear});
    EXPECT_FALSE(Bus::isHaveEventListener("id", Tag(&ear))) << "the first registration goes";
    EXPECT_TRUE(Bus::isHaveEventListener("id", Bus::Listener(&ear, &Ear::Hear)));
    EXPECT_FALSE(Bus::isHaveEventListener("id", Bus::Listener(&ear, &Ear::HearOnce)));
}

// The first listener must be gone before it runs, or its own dispatch would recurse without end.
// The inner dispatch runs the counter, and the outer one, which began with it too, must then skip
// it.
TEST_F(EventBusTest, AOneShotListenerRunsOnceEvenWhenDispatchesNest) {
    int runs = 0;
    Bus::addOneShotListener("id", nullptr, [] { Bus::dispatchEvent("id"); });
    Bus::addOneShotListener("id", nullptr, [&] { ++runs; });
    Bus::dispatchEvent("id");
    EXPECT_EQ(runs, 1);
}

// Two registrations take 1 twice, one is left to take 10, and the double goes to no int listener:
// 2 + 10 = 12. The 1000 comes after the listener's destruction and adds nothing.
TEST_F(EventBusTest, TypedEventsReachEachRegistrationAndNeverADestructedListener) {
    struct Sum : IEventListener<int> {
        explicit Sum(int& total) : total(total) {}
        void HandleEvent(int amount) override { total += amount; }
        int& total;
    };
    int total = 0;
    {
        Sum twice(total);
        EventManager::RegisterListener(&twice);
        EventManager::RegisterListener(&twice);
        EventManager::RaiseEvent(1);
        EventManager::UnregisterListener(&twice);
        EventManager::RaiseEvent(10);
        EventManager::RaiseEvent(100.0);
    }
    EventManager::RaiseEvent(1000);
    EXPECT_EQ(total, 12);
}

}  // namespace
