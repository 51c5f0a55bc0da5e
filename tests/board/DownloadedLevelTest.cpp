#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "board/BoardTest.h"
#include "board/levels/LevelJson.h"
#include "engine/core/TemporaryFolder.h"

namespace Corvalis {
namespace {

using namespace testing;
using DownloadedLevelTest = BoardTest;

// A level that only a bundle brings, and that is refused, is explained by what is wrong with the bundle's
// text, not by a missing built-in file that nobody meant to ship.
TEST_F(DownloadedLevelTest, ARefusedLevelWithoutABuiltInCopyIsExplainedByTheBundle) {
    const TemporaryFolder work;
    Json level = Json::parse(LevelMap::Compile("R B"));
    level["Number"] = 9002;
    level["Rows"] = 7;
    std::filesystem::create_directories(work.Path() / "content" / "bubble_json_level");
    std::ofstream(work.Path() / "content" / "bubble_json_level" / "9002.json") << level.dump();
    PackBundles({work.Path() / "content", work.Path() / "site"});
    ResourceDB::Download((work.Path() / "site" / BundleControls::kArea).string());
    ASSERT_TRUE(ResourceDB::IsLoadedAssets());

    std::string problem;
    EXPECT_FALSE(FileUtils::LoadJsonLevel(9002, &problem));
    EXPECT_THAT(problem, AllOf(HasSubstr("Level 9002 of the bundle bubble_json_level"),
                               HasSubstr("Tiles has 1 rows, but Rows is 7")));
}

}  // namespace
}  // namespace Corvalis
