#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "board/BoardTest.h"
#include "board/levels/LevelJson.h"
#include "engine/core/TemporaryFolder.h"
#include "support/Bundles.h"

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
    ASSERT_TRUE(PackAndDownload(work.Path()));

    std::string problem;
    EXPECT_FALSE(FileUtils::LoadJsonLevel(9002, &problem));
    EXPECT_THAT(problem, AllOf(HasSubstr("Level 9002 of the bundle bubble_json_level"),
                               HasSubstr("Tiles has 1 rows, but Rows is 7")));
}

// Stars and progress are kept under the number inside the record: a downloaded level 1 that calls itself
// level 2 would put the stars of one level on another and leave the player's next level behind.
TEST_F(DownloadedLevelTest, ADownloadedLevelUnderAnotherNumberIsRefused) {
    const TemporaryFolder work;
    const auto put = [&](int name, int number) {
        Json level = Json::parse(LevelMap::Compile("R R B"));
        level["Number"] = number;
        std::filesystem::create_directories(work.Path() / "content" / "bubble_json_level");
        std::ofstream(work.Path() / "content" / "bubble_json_level" / fmt::format("{}.json", name))
            << level.dump();
    };
    put(1, 2);
    put(9003, 9004);
    put(9005, 9005);
    ASSERT_TRUE(PackAndDownload(work.Path()));

    std::string problem;
    const auto builtIn = FileUtils::LoadJsonLevel(1, &problem);
    ASSERT_TRUE(builtIn) << problem;
    EXPECT_EQ(builtIn->Number, 1);
    EXPECT_NE(builtIn->Columns, 3);
    EXPECT_THAT(logged, Contains(AllOf(HasSubstr("Level 1 of the bundle bubble_json_level"),
                                       HasSubstr("Number is 2, and must be 1"))));
    EXPECT_FALSE(FileUtils::LoadJsonLevel(9003, &problem));
    EXPECT_THAT(problem, HasSubstr("Number is 9004, and must be 9003"));
    const auto downloaded = FileUtils::LoadJsonLevel(9005, &problem);
    ASSERT_TRUE(downloaded) << problem;
    EXPECT_EQ(downloaded->Columns, 3);
}

}  // namespace
}  // namespace Corvalis
