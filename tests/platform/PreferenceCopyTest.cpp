#include <filesystem>

#include "engine/core/TemporaryFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class PreferenceCopyTest : public EngineTest {
protected:
    PreferenceCopyTest() { StartEngine(); }

    /// Opens the file, writes the level and closes it again.
    void WriteLevel(int level) {
        PreferenceFile file(path);
        file.Load();
        file.Write({{"level", level}}, {"level"}, true);
    }

    TemporaryFolder folder;
    fs::path path = folder.Path() / "preferences.db";
};

/// As after a crash whose log was damaged or never reached the disk: the database reads well, but lacks the
/// latest writes, which its copy has.
TEST_F(PreferenceCopyTest, ADatabaseThatLostItsLatestWritesGivesWayToTheCopy) {
    WriteLevel(6);
    const std::string older = Files::Read(path);
    WriteLevel(7);
    Files::WriteAtomically(path, older);

    std::string olderCopy;
    {
        PreferenceFile file(path);
        EXPECT_EQ(file.Load(), (PreferenceValues{{"level", 7}}));
        EXPECT_TRUE(file.WasRestored());
        file.Write({{"level", 8}}, {"level"}, true);
        olderCopy = Files::Read(file.CopyPath());
        file.Write({{"level", 9}}, {"level"}, true);
    }

    // And a copy that lags behind the database never wins over it.
    Files::WriteAtomically(path.string() + ".copy", olderCopy);
    PreferenceFile again(path);
    EXPECT_EQ(again.Load(), (PreferenceValues{{"level", 9}}));
    EXPECT_FALSE(again.WasDamaged());
}

}  // namespace
