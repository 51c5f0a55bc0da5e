/*
 * Checks which log lines reach standard error with the developer switch off and on. Log::Info is
 * written either way, while Qel's own calls and Log::Debug need the switch.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "foundation/log/Qel.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// What a player's build, which sets no sink, writes to standard error.
std::string StandardErrorOf(bool isDeveloper) {
    Qel::SetLog(isDeveloper);
    testing::internal::CaptureStderr();
    Log::Info("Find matchs : 3");
    Qel::Log("through the switch");
    Qel::LogErrorFormat("evt == null {}", 4);
    Log::Debug("the engine's commentary");
    // This also ends the capture, which has to happen before the next one may begin.
    const std::string written = testing::internal::GetCapturedStderr();
    // The switch is shared state that would outlast this helper, so it is left off for whoever
    // runs next.
    Qel::SetLog(false);
    return written;
}

TEST(LogTest, TheGamesOwnLinesAreWrittenWhateverTheSwitchAndTheRestOnlyWithIt) {
    const std::string player = StandardErrorOf(false);
    EXPECT_THAT(player, HasSubstr("[Info] Find matchs : 3"));
    EXPECT_THAT(player, Not(HasSubstr("through the switch")));
    EXPECT_THAT(player, Not(HasSubstr("evt == null")));
    EXPECT_THAT(player, Not(HasSubstr("commentary")));

    const std::string developer = StandardErrorOf(true);
    for (const char* line :
         {"Find matchs : 3", "[Info] through the switch", "[Error] evt == null 4", "commentary"})
        EXPECT_THAT(developer, HasSubstr(line));
}

}  // namespace
