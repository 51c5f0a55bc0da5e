/*
 * Packs a patched level and table into bundles, serves them from a local web server, and starts
 * the game three times against it. The starts share what was stored, so their order matters: the
 * first fetches, the second finds its bundles up to date, and the third has no network.
 */
#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "backend/server/WebConnector.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "board/levels/FileUtils.h"
#include "levelc/LevelMap.h"
#include "platform/storage/Files.h"
#include "support/NetworkTest.h"

using Corvalis::FileUtils::LoadJsonLevel;
using testing::SizeIs;

namespace {

using ContentPatchTest = NetworkTest;

TEST_F(ContentPatchTest, APatchedLevelAndTableAreFetchedOnceAndThenPlayedOffline) {
    const TemporaryFolder work;
    Files::WriteAtomically(work.Path() / "content/bubble_json_level/1.json",
                           LevelMap::Compile("shots 77\n\nR R B\n R B", {.number = 1}));
    Files::WriteAtomically(work.Path() / "content/etc/LevelBasicInfo.json",
                           R"({"info": [{"lv": 1, "rewardBox": "box4"}, {"lv": 1}]})");
    PackBundles({work.Path() / "content", work.Path() / "site"});
    server.Serve(work.Path() / "site");

    // Besides the bundles, a start that is online asks for the control file.
    for (const auto& [offline, requests] :
         {std::pair{"offline=false", 3}, {"offline=false", 1}, {"offline=true", 0}}) {
        settings = {"hosting_base=" + server.Url(), offline};
        Restart();
        // Until the download step has run, the built-in level is used, even when a patched copy
        // was stored by an earlier start.
        EXPECT_NE(LoadJsonLevel(1)->NumBubbles, 77);
        ResourceDB::Download(WebConnector::HostedUrl("bundle"));
        StepUntil(ResourceDB::IsLoadedAssets);

        // The first start makes 3 requests, the control file and two more for the bundles. The
        // second makes only the 1 for the control file.
        EXPECT_THAT(server.TakeRequests(), SizeIs(requests));
        EXPECT_EQ(LoadJsonLevel(1)->NumBubbles, 77);
        EXPECT_NE(LoadJsonLevel(2), nullptr);
        // Level 1 has two rows in the table, and the first one counts.
        EXPECT_EQ(LevelBasicInfoMgr::GetInfo(1)->rewardBox, "box4");
        EXPECT_EQ(LevelBasicInfoMgr::GetInfo(2), nullptr);
    }
}

}  // namespace
