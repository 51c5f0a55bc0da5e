// A short run of the monkey, from each kind of save. scripts/monkey.sh makes the long one (docs/testing.md).

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/records/UserInfoMgr.h"
#include "engine/core/Resources.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"

namespace {

// Enough for a short run; the monkey command takes it as its argument.
constexpr int kActions = 300;

struct Case {
    // The name of a command file without its extension, or "new" for a start without one.
    const char* save;
    int width, height, framesPerSecond;
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void Do(const std::string& line) {
        // A failed ASSERT only returns from this function, so a caller that must stop as well
        // wraps the call in ASSERT_NO_FATAL_FAILURE.
        const Json answer = RunCommand(*driver, line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer;
    }

    /// Plays the commands of tests/fixtures/Saves that make that save.
    void MakeSave(const std::string& save) {
        std::ifstream commands(Resources::ProgramFolder() / "fixtures/Saves" / (save + ".txt"));
        ASSERT_TRUE(commands) << save;
        // Stops at the first command that fails, since the later ones build on the state it should
        // have left.
        for (std::string line; std::getline(commands, line);) ASSERT_NO_FATAL_FAILURE(Do(line));
    }
};

TEST_P(MonkeyTest, NeitherCrashesNorHangsNorCountsBelowZero) {
    const Case& run = GetParam();
    StartGame({.width = run.width, .height = run.height, .seed = 7}, run.framesPerSecond);
    if (std::string(run.save) != "new") ASSERT_NO_FATAL_FAILURE(MakeSave(run.save));
    Do(fmt::format("monkey {}", kActions));
}

// The save's name becomes the end of the test's name, as in
// Saves/MonkeyTest.NeitherCrashesNorHangsNorCountsBelowZero/mid, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest,
                         testing::Values(Case{"new", 540, 960, 30}, Case{"mid", 540, 1200, 60},
                                         Case{"late", 768, 1024, 144}),
                         [](const auto& info) { return std::string(info.param.save); });

TEST_F(GameTest, TheMonkeyStopsAtACountBelowZero) {
    ASSERT_EQ(RunCommand(*driver, "level 1")["ok"], true);
    // Written straight into the record. The command then has to end with an error that names the
    // count; without one, value() gives an empty text and the match fails.
    UserInfoMgr::UserInfo().num_boosters["Bomb"] = -2;
    EXPECT_THAT(RunCommand(*driver, "monkey 25").value("error", ""),
                testing::HasSubstr("num_boosters[Bomb] has fallen to -2"));
}

}  // namespace
