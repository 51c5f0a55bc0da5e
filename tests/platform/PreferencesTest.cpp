/*
 * Puts the stored preferences through restarts, kills, damage, a full disk and a read-only folder,
 * and checks which values survive and which trouble is reported. The fixture runs the game on a
 * temporary folder, and Restart opens that folder again as the next run would. Tests that need a
 * sudden death or limits on the process do their work in a child made by Fork, then look at the
 * files or at the child's exit status.
 */
#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/data/Data.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/storage/FolderLock.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Restart(); }
    // Closes the database before the base class takes over, because `folder` is deleted by then.
    ~PreferencesTest() override { engine.reset(); }

    void Restart() {
        StartEngine();
        Platform::Start(folder.Path());
    }

    /// Runs `work` in a process of its own, with the game stopped in this one.
    pid_t Fork(const std::function<void()>& work) {
        // An open database and its lock must not be carried across a fork, so the game stops first
        // and `work` starts its own.
        engine.reset();
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        // Skips the destructors, which would delete the folder that the parent still uses. The
        // exit code is 1 if an expectation failed, which is how the parent learns of it.
        _exit(HasFailure());
    }

    // Gives the raw wait status, which is 0 only for a child that exited by itself with code 0.
    static int Await(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveARestart) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after the first 5 of its 11 bytes.
    const std::string text("caf\xc3\xa9\0'; --", 11);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    // Lets "gone" reach the file first, so that the deletion has to remove a stored row.
    StepFrames();
    Preferences::DeleteKey("gone");
    const std::string identifier = Device::Identifier();

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), text);
    // A stored text is not converted to a number: the fallback 5 comes back, not 12.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("int"));
    // The identifier survives DeleteAll.
    EXPECT_EQ(Device::Identifier(), identifier);
}

// Both values are set in one frame with a Save between them, and must still come back from the
// same frame wherever the kill lands.
TEST_F(PreferencesTest, AKillLeavesAWholeFrame) {
    for (int round = 0; round < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = Fork([&] {
            Restart();
            for (int frame = 1;; ++frame) {
                Preferences::SetInt("first", frame);
                Preferences::Save();
                Preferences::SetString("second", std::string(20000, 'x') + std::to_string(frame));
                StepFrames();
                if (frame == 1) close(ready[1]);
            }
        });
        // The parent's own writing end has to go, or the read below would never see the end of the
        // pipe. That end comes when the child closes its side after the first frame, so at least
        // one frame is stored before the kill.
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Waits from 0 to 21 milliseconds, so that the kills hit different moments of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
        kill(child, SIGKILL);
        Await(child);

        Restart();
        ASSERT_GT(Preferences::GetInt("first"), 0);
        // Cutting off the 20000 filler letters leaves the frame number.
        EXPECT_EQ(Preferences::GetString("second").substr(20000),
                  std::to_string(Preferences::GetInt("first")));
        EXPECT_EQ(Preferences::TakeTrouble(), std::nullopt);
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().filename().string(),
                        testing::Not(testing::StartsWith("preferences.db.copy.")));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndGivesWayToItsSecondCopy) {
    Preferences::SetInt("level", 3);
    for (const char* aside :
         {"preferences.db.damaged", "preferences.db.damaged-2", "preferences.db.damaged-3"}) {
        SCOPED_TRACE(aside);
        const bool hasCopy = std::string_view(aside) != "preferences.db.damaged-3";
        engine.reset();
        // The text differs in each round, which proves that the right file was set aside and that
        // earlier ones were not overwritten.
        const std::string rubbish = std::string(5000, '#') + aside;
        std::ofstream(file) << rubbish;
        if (!hasCopy) fs::remove(file.string() + ".copy");
        Restart();
        EXPECT_EQ(Preferences::TakeTrouble(),
                  hasCopy ? Preferences::Trouble::Restored : Preferences::Trouble::Damaged);
        EXPECT_EQ(ReadFile(folder.Path() / aside), rubbish);
        // Without a copy the level falls back to 0, and the game carries on with a new file.
        EXPECT_EQ(Preferences::GetInt("level"), hasCopy ? 3 : 0);

        Preferences::SetInt("level", 3);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
    }
}

TEST_F(PreferencesTest, TheRowsAfterADamagedOneAreStillRead) {
    // Enough rows for several pages, in the order of their keys.
    constexpr int kRows = 1000;
    for (int row = 0; row < kRows; ++row)
        Preferences::SetString(fmt::format("k{:04}", row), fmt::format("value{:04}", row));
    // Closing the database moves the rows from its log into the main file, which is then searched
    // as bytes.
    engine.reset();
    // With the copy gone, the rows can only come from the damaged file itself.
    fs::remove(file.string() + ".copy");
    std::string bytes = ReadFile(file).value();
    constexpr size_t kPage = 4096;
    // Rounds the position of a value down to the start of its page: 10000 becomes 8192.
    const auto pageOf = [&](int row) { return bytes.find(fmt::format("value{:04}", row)) / kPage * kPage; };
    const size_t middle = pageOf(kRows / 2);
    // The first and last rows must lie on other pages than the damaged one, or the test would
    // prove nothing.
    ASSERT_NE(middle, pageOf(0));
    ASSERT_NE(middle, pageOf(kRows - 1));
    bytes.replace(middle, 8, std::string(8, '\xff'));
    std::ofstream(file, std::ios::binary) << bytes;

    Restart();
    EXPECT_EQ(Preferences::TakeTrouble(), Preferences::Trouble::Damaged);
    EXPECT_EQ(Preferences::GetString("k0000"), "value0000");
    EXPECT_EQ(Preferences::GetString(fmt::format("k{:04}", kRows - 1)), fmt::format("value{:04}", kRows - 1));
}

TEST_F(PreferencesTest, AHeaderThatMakesTheFileReadOnlyIsTakenForDamage) {
    constexpr std::streamoff kWriteVersion = 18;
    for (int win = 1; win <= 3; ++win) {
        Preferences::SetInt("level", win);
        StepFrames();
        engine.reset();
        // Opened for both reading and writing, since opening for writing alone would empty the
        // file. SQLite treats a write version above 2 as read-only.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(kWriteVersion) << '\x03';
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), win);
    }
    Preferences::SetInt("level", 4);
    StepFrames();
    // Reading the values is not enough; the file in use by now must accept writes too.
    EXPECT_NE(Preferences::TakeTrouble(), Preferences::Trouble::CannotSave);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(PreferencesTest, WhatCanStillBeReadOfADamagedFileIsCarriedOver) {
    Preferences::SetInt("level", 3);
    engine.reset();
    // The third page, if pages have 4096 bytes.
    constexpr int kIndexPage = 2 * 4096;
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(kIndexPage)
        << std::string(100, '#');

    for (const bool isFirstStart : {true, false}) {
        Restart();
        // Only the first start may report trouble. By the second the file must have been put
        // right.
        EXPECT_EQ(Preferences::TakeTrouble().has_value(), isFirstStart);
        EXPECT_EQ(Preferences::GetInt("level"), 3);
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndCaughtUpWith) {
    // The size limit holds for a whole process, so it is set in a child.
    const pid_t child = Fork([&] {
        Restart();
        // By default this signal ends the process; when it is ignored, the write fails with an
        // error instead.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to one byte. The hard one stays open, so that the limit can be
        // lifted again.
        rlimit limit{1, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        Preferences::SetInt("level", 9);
        StepSeconds(3);
        const auto trouble = Preferences::TakeTrouble();

        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Checked only after the limit is lifted, since a failure message written to a file would
        // run into it as well.
        EXPECT_EQ(trouble, Preferences::Trouble::CannotSave);
        // Nothing is set again, so the game must itself retry the value that it could not save.
        StepSeconds(3);
    });
    EXPECT_EQ(Await(child), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 9);
}

/// Makes this process heed the permissions of files as a player's does, even when it runs as root. Taking
/// another user's identity would shut it out of a checkout in root's home folder.
void HeedFilePermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    // Reads the current set first, so that clearing three capabilities leaves the others alone.
    ASSERT_EQ(syscall(SYS_capget, &header, data.data()), 0);
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[capability / 32].effective &= ~(1U << (capability % 32));
    ASSERT_EQ(syscall(SYS_capset, &header, data.data()), 0);
}

/// The parameter: whether the last game ended abruptly, and left its changes in the log beside the file.
class ReadOnlyFolderTest : public PreferencesTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, ReadOnlyFolderTest, testing::Bool());

TEST_P(ReadOnlyFolderTest, ItIsStillRead) {
    Await(Fork([&] {
        Restart();
        Preferences::SetInt("level", 4);
        StepFrames();
        // In the abrupt case the engine is still running when Fork leaves through _exit, so the
        // database is never closed.
        if (!GetParam()) engine.reset();
    }));
    const pid_t child = Fork([&] {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::permissions(entry, fs::perms(0444));
        fs::permissions(folder.Path(), fs::perms(0555));
        StartEngine();
        HeedFilePermissions();
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("level"), 4);
        Preferences::SetInt("level", 5);
        StepFrames();
        EXPECT_EQ(Preferences::TakeTrouble(), Preferences::Trouble::CannotSave);
        // A value that cannot be saved still holds for the running game.
        EXPECT_EQ(Preferences::GetInt("level"), 5);
    });
    EXPECT_EQ(Await(child), 0);
    // Without write permission on the folder, its files could not be deleted at the end.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, ASecondGameIsRefused) {
    // The fixture's own game already holds the lock on this folder.
    EXPECT_THAT([&] { FolderLock second(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(PreferencesTest, SettingsComeFromTheUsersFileThenTheCommandLine) {
    EXPECT_EQ(Settings::Get("api_base"), "");
    std::ofstream(folder.Path() / "settings.json") << R"({"api_base": "a", "hosting_base": "b"})";
    StartEngine();
    // The command line beats the file for hosting_base, while api_base keeps the file's value.
    // Only the first "=" separates, so the value is "c=d".
    Platform::Start(folder.Path(), {"hosting_base=c=d", "offline=true"});
    EXPECT_EQ(Settings::Get("api_base"), "a");
    EXPECT_EQ(Settings::Get("hosting_base"), "c=d");
    EXPECT_FALSE(Device::IsNetworkReachable());

    // In turn an unknown name, a value that is no boolean, and a missing "=".
    for (const char* bad : {"api_bass=x", "offline=maybe", "offline"})
        EXPECT_THROW(Settings::Assign(bad), DataError);
    std::ofstream(folder.Path() / "settings.json") << R"({"api_base": 5})";
    EXPECT_THAT(Settings::LoadUserFile, ThrowsMessage<DataError>(HasSubstr("settings.json: api_base")));
}

}  // namespace
