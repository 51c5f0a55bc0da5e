/*
 * Tests how lives are spent, regained over time and counted down. Each test sets the number of
 * lives in the user record, makes a CheckForFreeLives and then moves the clock, either while the
 * game runs or across a restart or pause. The checker works from the saved time of the next life,
 * so the order matters: the record must be set before the checker is made.
 */
#include <chrono>

#include <fmt/format.h>

#include "backend/economy/CheckForFreeLives.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/ScreenTransition.h"
#include "platform/storage/Files.h"
#include "support/NetworkTest.h"

using namespace std::chrono;
using Corvalis::KitSettings;

namespace {

class LivesTest : public NetworkTest {
protected:
    static int& Lives() { return UserInfoMgr::UserInfo().num_lives; }

    /// An empty scene of that name.
    void Enter(std::string_view scene) {
        // The scene file goes into the test's own data folder, which must be a resource root
        // before the scene is loaded.
        Files::WriteAtomically(data.Path() / fmt::format("Scenes/{}.json", scene), "{}");
        Resources::AddRoot(data.Path());
        Scenes::Load(std::string(scene));
        StepFrames();
    }

    const int kMax = KitSettings().MaxLives;
    // The tests need an interval of more than 401 seconds, as they let that much of one pass.
    const int kInterval = KitSettings().TimeToNextLife;
};

TEST_F(LivesTest, OnlySpecialStagesCostALifeAndUseTheirOwnProgress) {
    const struct {
        std::string_view from, scene;
        bool isSpecial;
    } cases[] = {{SceneName::kLobby, SceneName::kGame, false},
                 {SceneName::kSpecialStages, SceneName::kLobby, false},
                 {SceneName::kSpecialStages, SceneName::kGame, true},
                 {SceneName::kLobby, SceneName::kSpecialStages, true}};
    for (const auto& [from, scene, isSpecial] : cases) {
        // Starts each case with full lives and fresh progress, so that no case sees the cost of
        // the one before.
        UserInfoMgr::initialize();
        ScreenTransition::PrevScene = from;
        Enter(scene);
        Make<CheckForFreeLives>().RemoveLife();
        UserInfoMgr::SetNextLevel(100003);
        // isSpecial counts as 1 or 0 here, so only a special stage takes a life.
        EXPECT_EQ(Lives(), kMax - isSpecial) << from << " to " << scene;
        EXPECT_EQ(UserInfoMgr::UserInfo().event_next_level, isSpecial ? 100003 : 1);
    }
}

TEST_F(LivesTest, TimeAwayIsCaughtUpOnOnce) {
    Lives() = 0;
    Make<CheckForFreeLives>();
    // The time is saved as text and counts 10,000,000 units to the second, which is why the
    // interval is multiplied.
    EXPECT_EQ(UserInfoMgr::UserInfo().next_life_time,
              std::to_string(INT64_MIN + 639080496000000000 + kInterval * int64_t{10'000'000}));

    // Three whole intervals give three lives, and the 401 seconds over count towards the fourth.
    // The second round expects the same numbers, so time already paid for is not paid for again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Clock::Skip(3 * kInterval + 401);
        const auto& checker = Make<CheckForFreeLives>();
        EXPECT_EQ(Lives(), 3);
        EXPECT_EQ(checker.TimeLeft(), seconds(kInterval - 401));
    }

    engine->Pause();
    // Far more than enough time for every life, so the result shows that the maximum holds.
    engine->Resume(1e9);
    EXPECT_EQ(Lives(), kMax);
}

TEST_F(LivesTest, AClockSetBackWaitsNoLongerThanOneIntervalAndGivesNothing) {
    Lives() = 1;
    Make<CheckForFreeLives>();
    Restart();
    // Seen from a week back, the saved time of the next life is more than a week away, and the
    // wait is cut to one interval.
    const DateTime weekBack = WallClock::UtcNow() - days(7);
    WallClock::Simulate(weekBack);
    const auto& checker = Make<CheckForFreeLives>();
    EXPECT_EQ(checker.TimeLeft(), seconds(kInterval));
    EXPECT_EQ(Lives(), 1);

    Restart();
    // One interval and a second after the moment set above, the life arrives, so the shortened
    // wait was saved and survived the restart.
    WallClock::Simulate(weekBack + seconds(kInterval + 1));
    Make<CheckForFreeLives>();
    EXPECT_EQ(Lives(), 2);
}

TEST_F(LivesTest, TheCountdownGivesLivesUntilTheyAreFull) {
    Lives() = kMax - 2;
    auto& checker = Make<CheckForFreeLives>();
    seconds shown{};
    checker.Subscribe({nullptr, [&](seconds left, int) { shown = left; }}, {});
    checker.StartCountdown(3);
    StepSeconds(2.5);
    // After 2.5 of the 3 seconds the listener was last told of 1 second, and no life has been
    // given yet.
    EXPECT_EQ(shown, 1s);
    EXPECT_EQ(Lives(), kMax - 2);

    // This passes the end of the 3 seconds: one life is added, and since one is still lacking the
    // countdown starts over with a full interval.
    StepSeconds(1);
    EXPECT_EQ(Lives(), kMax - 1);
    EXPECT_EQ(shown, seconds(kInterval));
    StepSeconds(kInterval + 1);
    EXPECT_EQ(Lives(), kMax);
    // With the last life given there is nothing left to wait for, and the countdown ends.
    EXPECT_FALSE(checker.IsRunningCountdown());
}

}  // namespace
