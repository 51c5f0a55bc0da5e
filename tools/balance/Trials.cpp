/*
 * Plays maps in forked worker processes and collects the results through files in a temporary
 * folder. RunTrials forks one child for each order; the child adds games to its own copy of the
 * measurement and writes it as one line. The parent reads that line after the child has ended
 * well, so onMeasured runs in the parent, in the order in which maps finish.
 */
#include "balance/Trials.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board/bubbles/ColorBubble.h"
#include "engine/core/Resources.h"
#include "platform/storage/Files.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlay.h"
#include "playtest/bot/Novice.h"

using namespace Corvalis;

namespace {

// Fingerprints do not cover this number, so games stored under another value would still be
// accepted after a change.
constexpr int kPlentyOfShots = 70;
/// A map that is lost so often before its first win is given up.
constexpr size_t kHopelessLosses = 3;

/// Plays the running level to its end. The novice's hand is as steady in each game as its seed makes it.
Trial Play(Driver& driver, Player player, uint64_t seed) {
    Novice novice(seed);
    const auto playOneShot = [&] {
        if (player == Player::Novice) return PlayOneShot(driver, [&] { return novice.PlanShot(); });
        PlayOneShot(driver);
    };
    const GameLogic& rules = *GameLogic::Inst;
    const PlayerBubbles& launcher = *PlayerBubbles::Inst;
    int needed = 0;
    for (; !rules.IsDecided(); AwaitTurn(driver)) {
        // The board gives and takes shots too, so it is the lowest count that matters.
        const int spent = kPlentyOfShots - launcher.NumBubblesLeft();
        // The loaded colour has to be read before the shot, as it is compared below with the
        // colour that was really shot.
        const ColorBubble* primary = launcher.PrimaryBubble();
        const ColorBubbleType loaded = primary ? primary->Type : ColorBubbleType::NONE;
        playOneShot();
        // A swap takes a second bubble in the launcher.
        needed = std::max(needed, spent + (rules.lastShotBubbleColorType == loaded ? 1 : 2));
    }
    // A win that left no shots over is filed as lost too, with 0 shots needed.
    if (!rules.GameWon || launcher.NumBubblesLeft() == 0) return {};
    driver.WaitUntil([&] { return launcher.IsPlayingEndGameSequence(); }, "the fireworks");
    // The board may give shots back after the lowest count. If that was 45 left, 25 were needed;
    // with 48 left at the end only 22 are spent on balance, so a level of 25 shots would end with
    // 3 over, and ScoreWith adds their bonus.
    const Trial allSpent{kPlentyOfShots - launcher.NumBubblesLeft(), rules.GameState.Score};
    return {needed, allSpent.ScoreWith(needed)};
}

// One win among the games so far is enough to go on. Games from earlier runs count, so a map
// already given up is not played again.
bool IsHopeless(const Measurement& measurement) {
    return measurement.trials.size() >= kHopelessLosses && measurement.WinRate(kPlentyOfShots) == 0;
}

void Measure(CampaignMap map, size_t seeds, Player player, Measurement& measurement) {
    map.SetAllowance({kPlentyOfShots, map.GetAllowance().stars});
    const TemporaryFolder shelf;
    const char* folder = map.IsSpecialStage() ? "etc/JsnEventLevels" : "JsnLevels";
    Files::WriteAtomically(shelf.Path() / folder / fmt::format("{}.json", map.number), map.Compile());

    while (measurement.trials.size() < seeds && !IsHopeless(measurement)) {
        // Seeds carry on from the stored games: after 12 of them the next is 13.
        const uint64_t seed = measurement.trials.size() + 1;
        Driver driver({.game = {.seed = seed}, .log = [](auto...) {}});
        // The map with plenty of shots must be in reach before EnterLevel loads it.
        Resources::AddRoot(shelf.Path());
        EnterLevel(driver, map.number);
        measurement.trials.push_back(Play(driver, player, seed));
    }
}

/// What a worker process does. A process holds one game at a time, and a crash should cost one map only.
int Work(TrialOrder order, int seeds, Player player, const std::filesystem::path& resultFile) try {
    Measure(order.map, seeds, player, order.measurement);
    Files::WriteAtomically(resultFile, order.measurement.ToLine());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Measure adds each game as it ends, so the size plus one is the seed that failed.
    fmt::print(stderr, "level {}, seed {}: {}\n", order.map.number, order.measurement.trials.size() + 1,
               error.what());
    return EXIT_FAILURE;
}

}  // namespace

bool RunTrials(const std::vector<TrialOrder>& orders, int seeds, int processes, Player player,
               const std::function<void(const Measurement&)>& onMeasured) {
    const TemporaryFolder results;
    const auto resultFile = [&](int level) { return results.Path() / std::to_string(level); };
    std::map<pid_t, int> levelOfWorker;
    bool isAllWell = true;

    const auto awaitWorker = [&] {
        int status = 0;
        // Any child may end first; taking its entry out of the map both names its level and frees
        // a slot.
        const int level = levelOfWorker.extract(wait(&status)).mapped();
        // The status is 0 only for a normal exit with success, so a crash by signal also counts as
        // a failure.
        if (status == 0) return onMeasured(*Measurement::FromLine(Files::Read(resultFile(level))));
        fmt::print(stderr, "level {} could not be measured\n", level);
        isAllWell = false;
    };
    for (const TrialOrder& order : orders) {
        // There must be at least one process: with 0 this would wait for a child before any was
        // started.
        if (std::ssize(levelOfWorker) == processes) awaitWorker();
        // Buffered output would otherwise be copied into the child and could appear twice.
        std::fflush(nullptr);
        const pid_t worker = fork();
        if (worker < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
        // The child has to end here, or it would go on through the loop and start workers of its
        // own.
        if (worker == 0) std::_Exit(Work(order, seeds, player, resultFile(order.map.number)));
        levelOfWorker[worker] = order.map.number;
    }
    while (!levelOfWorker.empty()) awaitWorker();
    // One failed map does not stop the others; it only turns the result false.
    return isAllWell;
}
