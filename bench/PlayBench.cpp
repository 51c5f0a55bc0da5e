/*
 * Measures how fast the whole game plays a full board to its end, and what one computed shot path
 * costs. Both write a level map as text, enter it through a Driver and then work on the running
 * game. The path benchmark reaches the rules through GameLogic::Inst, so the level must be entered
 * first.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "play/rules/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlay.h"
#include "support/Games.h"

namespace {

constexpr int kColumns = 11;
constexpr int kFullRows = 40;

/// Every cell holds one of four colours.
std::string FullBoard(int rows) {
    std::string map = "shots 60\ncolors R G B Y\n";
    for (int row = 0; row < rows; ++row) {
        // Odd rows start at column 1 and have 10 cells, so 40 rows hold 20 * 11 + 20 * 10 = 420.
        for (int column = row % 2; column < kColumns; ++column) map += "? ";
        map += '\n';
    }
    return map;
}

/// The whole game and the bot's thinking. "speed" is the game seconds played in a second.
void FullBoardPlayed(benchmark::State& state) {
    Driver driver(Quiet());
    double played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnterLevelMap(driver, FullBoard(kFullRows));
        // Read after the level is entered, so that the game time covers the same stretch as the
        // running timer.
        const double start = Clock::Now();
        state.ResumeTiming();
        PlayToEnd(driver);
        played += Clock::Now() - start;
    }
    // A rate is divided by the measured time: 60 game seconds played in 0.5 measured seconds give
    // 120.
    state.counters["speed"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(FullBoardPlayed)->Unit(benchmark::kMillisecond);

void PathWithThreeBounces(benchmark::State& state) {
    Driver driver(Quiet(1080, 2520));
    EnterLevelMap(driver, FullBoard(1));
    Corvalis::GameLogic& rules = *Corvalis::GameLogic::Inst;
    const Vec2 direction = Direction(33);
    for (auto _ : state) benchmark::DoNotOptimize(rules.MakeTrajectory(direction));
    // Two of the entries are not bounces, so five entries count as three. Reporting the number
    // shows whether the path still fits the benchmark's name.
    state.counters["bounces"] =
        static_cast<double>(rules.MakeTrajectory(direction)->trajectoryInfo.size() - 2);
}
BENCHMARK(PathWithThreeBounces)->Unit(benchmark::kMicrosecond);

}  // namespace
