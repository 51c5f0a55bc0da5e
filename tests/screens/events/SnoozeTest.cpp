/*
 * Checks that a rest stored with an end far ahead is cut to its own length when first asked about.
 */
#include <chrono>

#include "backend/records/UserInfo.h"
#include "engine/core/TemporaryFolder.h"
#include "foundation/util/DateText.h"
#include "liveops/Snooze.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

using namespace std::chrono;

namespace {

constexpr Snooze kRest{"TestSnooze"};

class SnoozeTest : public EngineTest {
protected:
    SnoozeTest() { Platform::Start(data.Path()); }
    // The engine must go before data, a member here that is destroyed ahead of the base class.
    ~SnoozeTest() override { engine.reset(); }

    TemporaryFolder data;
};

TEST_F(SnoozeTest, ARestAskedForWhileTheClockWasAheadLastsItsOwnLengthFromNow) {
    Preferences::SetString(kRest.key, DateToText(UserInfo::Now() + days(365)));
    EXPECT_TRUE(kRest.IsRunning());
    // 25 hours is the whole rest: running at 24:59, over and forgotten at 25:01.
    Clock::Skip(duration<double>(25h - 1min).count());
    EXPECT_TRUE(kRest.IsRunning());
    Clock::Skip(duration<double>(2min).count());
    EXPECT_FALSE(kRest.IsRunning());
    EXPECT_FALSE(Preferences::HasKey(kRest.key));
}

}  // namespace
