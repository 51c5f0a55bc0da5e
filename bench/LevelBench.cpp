// The busiest level, in the whole game. Every run starts a new game, so each first use of a template, a sound
// or a picture is counted.

#include <numeric>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/records/UserInfoMgr.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Window.h"
#include "foundation/screens/SceneNames.h"
#include "playtest/LevelPlay.h"
#include "support/DrawingRace.h"
#include "support/Games.h"
#include "support/Timing.h"

namespace {

constexpr int kRuns = 5;
/// One frame in so many is drawn.
constexpr int kFramesPerSample = 10;
constexpr int kFramesToWarmUp = 30;

int Busiest() {
    static const int level = [] {
        const Driver driver(Quiet());
        return BusiestLevel();
    }();
    return level;
}

/// The seconds of each frame, from the first turn until the result is on the screen.
std::vector<double> FramesOfOnePlay(int level) {
    Driver driver(Quiet());
    EnterLevel(driver, level);
    std::vector<double> frames;
    driver.afterFrame = [&](double seconds) { frames.push_back(seconds); };
    PlayToEnd(driver);
    driver.Settle();
    return frames;
}

/// The runs are the same game frame for frame, so the least that a frame took is its cost without the
/// machine's interruptions.
void BusiestLevelPlayed(benchmark::State& state) {
    const int level = Busiest();
    std::vector<double> least;
    for (auto _ : state) {
        const std::vector<double> frames = FramesOfOnePlay(level);
        if (least.empty()) least = frames;
        if (least.size() != frames.size()) throw std::runtime_error("The same seed gave another game");
        std::ranges::transform(least, frames, least.begin(), std::ranges::min);
    }
    state.SetLabel(fmt::format("level {}", level));
    state.counters["speed"] = Clock::kStep * std::ssize(least) / std::reduce(least.begin(), least.end());
    state.counters["worst_frame"] = std::ranges::max(least);
}
BENCHMARK(BusiestLevelPlayed)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BusiestLevelDrawn(benchmark::State& state) {
    const int level = Busiest();
    Driver driver(Quiet());
    EnterLevel(driver, level);
    DrawingRace race;
    driver.afterFrame = [&](double seconds) {
        if (Clock::Frame() % kFramesPerSample == 0) race.RunFrame(seconds);
    };
    for (auto _ : state) PlayToEnd(driver);
    race.Report(state);
}
BENCHMARK(BusiestLevelDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the request for the scene until its first frame is drawn.
double SecondsToEnter(Driver& driver, Window& window, int level) {
    for (int frame = 0; frame < kFramesToWarmUp; ++frame) {
        driver.Step();
        window.Draw();
    }
    UserInfoMgr::UserInfo().last_selected_level = level;
    return SecondsOf([&] {
        Scenes::Load(std::string(SceneName::kGame));
        driver.Step();
        window.Draw();
    });
}

/// "first" is from the map, as the first level since the launch; "again" is a restart.
void BusiestLevelEntered(benchmark::State& state) {
    const int level = Busiest();
    std::vector<double> first, again;
    for (auto _ : state) {
        Driver driver(Quiet());
        Window window({.isOffscreen = true});
        VisitLobby(driver);
        first.push_back(SecondsToEnter(driver, window, level));
        again.push_back(SecondsToEnter(driver, window, level));
    }
    state.counters["first"] = Median(first);
    state.counters["again"] = Median(again);
}
BENCHMARK(BusiestLevelEntered)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
