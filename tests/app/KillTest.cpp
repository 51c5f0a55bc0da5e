// Kills the game again and again on one data folder. QUORBLE_KILLS says how often; see docs/testing.md.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): the POSIX timers are declared here.
#include <sys/mman.h>

#include "backend/records/RecordJson.h"
#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/TemporaryFolder.h"
#include "foundation/screens/SceneNames.h"
#include "fuzz/Tour.h"
#include "platform/Preferences.h"
#include "playtest/LevelPlay.h"

using namespace std::chrono;

namespace {

constexpr int kUsualKills = 6;
/// Of the processor's time, so that a busy machine does not crowd the kills into the start-up.
constexpr microseconds kLongestRun = 500ms;
constexpr microseconds kLongestCommit = 300us;
constexpr int kMostSaves = 8;
/// Later levels take too long to be won between two kills, so the player starts over after this one.
constexpr int kLastLevel = 10;

/// In memory that the test shares with the games it starts.
struct Journal {
    /// Fingerprints of the save. They differ only while a commit is under way.
    std::atomic<size_t> committed;
    std::atomic<size_t> committing;
    std::atomic<int> highestLevel;
    std::atomic<int> logins;
};

/// The record, and the flag that must never be stored apart from it.
size_t SaveFingerprint() {
    return std::hash<std::string>()(Preferences::GetString(SaveKey::kRecord) +
                                    (UserInfoMgr::IsDirty() ? "*" : ""));
}

auto Progress(const UserInfo& user) {
    return std::tuple(user.next_level, user.level_stars, user.PiggyBankCoin, std::max(user.num_coins, 0));
}

void Require(bool isMet, const char* problem) {
    if (isMet) return;
    fmt::print(stderr, "{}\n", problem);
    std::_Exit(EXIT_FAILURE);
}

/// One run of the game, in a process of its own.
class DoomedRun {
public:
    DoomedRun(std::filesystem::path data, Journal& journal, int number)
        : data_(std::move(data)), journal_(journal), number_(number), random_(number) {}

    /// Gives the record that the last run has left.
    UserInfo CheckSave() {
        const Engine engine;
        Preferences::Open(data_);
        Require(!Preferences::TakeTrouble(), "The save is damaged");
        const size_t found = SaveFingerprint();
        Require(found == journal_.committed || found == journal_.committing, "The last commit is lost");
        journal_.committed = journal_.committing = found;
        return RecordFromText<UserInfo>("The save", Preferences::GetString(SaveKey::kRecord, "{}"));
    }

    void PlayUntilKilled() {
        const UserInfo saved = CheckSave();
        // Saving takes so little of the time that every second kill is aimed at it.
        if (number_ % 2 == 0) KillWithin(kLongestRun, CLOCK_PROCESS_CPUTIME_ID);
        if (number_ % 2 == 1) savesLeft_ = 1 + static_cast<int>(random_() % kMostSaves);

        // The preferences commit between these two listeners.
        Application::WorkDone().Add(nullptr, [this] { BeforeCommit(); });
        Driver driver({.game = {.dataFolder = data_,
                                .seed = number_,
                                .now = sys_days(2026y / March / 2) + hours(number_)},
                       .log = [](LogLevel, std::string_view) {}});
        Application::WorkDone().Add(nullptr, [this] { journal_.committed = journal_.committing.load(); });

        driver.WaitUntil([] { return UserInfoMgr::isRecvLogin; }, "the login");
        Require(saved.num_coins < 0 || Progress(UserInfoMgr::UserInfo()) == Progress(saved),
                "The login has changed the progress");
        ++journal_.logins;
        driver.Settle();
        while (true) random_() % 4 == 0 ? VisitLobby(driver) : PlayNextLevel(driver);
    }

private:
    void KillWithin(microseconds longest, clockid_t clock) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec wait{{}, {0, 1 + static_cast<long>(random_() % nanoseconds(longest).count())}};
        timer_t timer;
        Require(timer_create(clock, &event, &timer) == 0 && timer_settime(timer, 0, &wait, nullptr) == 0,
                "No timer");
    }

    void BeforeCommit() {
        journal_.committed = journal_.committing.load();
        journal_.committing = SaveFingerprint();
        if (journal_.committing == journal_.committed) return;
        journal_.highestLevel = std::max(journal_.highestLevel.load(), UserInfoMgr::UserInfo().next_level);
        if (--savesLeft_ == 0) KillWithin(kLongestCommit, CLOCK_MONOTONIC);
    }

    static void VisitLobby(Driver& driver) {
        driver.LoadScene(std::string(SceneName::kLobby));
        TapAround(driver, 8);
    }

    static void PlayNextLevel(Driver& driver) {
        int& next = UserInfoMgr::UserInfo().next_level;
        if (next > kLastLevel) next = 1;
        EnterLevel(driver, next);
        PlayToEnd(driver);
        driver.Settle();
    }

    std::filesystem::path data_;
    Journal& journal_;
    int number_;
    std::mt19937_64 random_;
    int savesLeft_ = 0;
};

TEST(KillDeathTest, EveryStartHasTheLastCommittedProgress) {
    const char* asked = std::getenv("QUORBLE_KILLS");
    const int kills = asked ? std::atoi(asked) : kUsualKills;
    const TemporaryFolder data;
    void* shared = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Journal& journal = *new (shared) Journal{
        .committed = std::hash<std::string>()(""), .committing = 0, .highestLevel = 0, .logins = 0};

    int duringCommit = 0;
    for (int run = 0; run < kills; ++run) {
        ASSERT_EXIT(DoomedRun(data.Path(), journal, run).PlayUntilKilled(), testing::KilledBySignal(SIGKILL),
                    "")
            << "in run " << run;
        duringCommit += journal.committed != journal.committing;
    }
    ASSERT_EXIT((DoomedRun(data.Path(), journal, kills).CheckSave(), std::_Exit(0)),
                testing::ExitedWithCode(0), "");
    EXPECT_GT(journal.highestLevel, 0) << "Nothing was ever saved";
    fmt::print(
        "{} kills, {} of them during a commit; {} starts got through the login; level {} was reached\n",
        kills, duringCommit, journal.logins.load(), journal.highestLevel.load());
}

}  // namespace
