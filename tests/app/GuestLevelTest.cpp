#include <nlohmann/json.hpp>

#include "backend/content/BundlePacker.h"
#include "engine/core/TemporaryFolder.h"
#include "levelc/LevelMap.h"
#include "platform/storage/Files.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"

namespace {

using GuestLevelTest = GameTest;

// A level file whose shots come from the patched level table is played from the command line as in the
// game, where the tool refused it for a NumBubbles of 0 before the table had been asked.
TEST_F(GuestLevelTest, ALevelFileTakesItsShotsFromThePatchedLevelTable) {
    const TemporaryFolder work;
    Files::WriteAtomically(work.Path() / "content/etc/LevelBasicInfo.json",
                           R"({"info": [{"lv": 7, "bubbleCount": 25}]})");
    PackBundles({work.Path() / "content", work.Path() / "site"});
    StartGame({.seed = 1, .settings = {"hosting_base=" + (work.Path() / "site").string()}});

    Json level = Json::parse(LevelMap::Compile("R R B B\n B R B"));
    level["Number"] = 7;
    level["NumBubbles"] = 0;
    Files::WriteAtomically(work.Path() / "7.json", level.dump());
    const Json entered = RunCommand(*driver, "level " + (work.Path() / "7.json").string());
    ASSERT_EQ(entered["ok"], true) << entered;
    EXPECT_EQ(RunCommand(*driver, "state")["shots"], 25);
}

}  // namespace
