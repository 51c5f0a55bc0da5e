// The real programs, watched from outside on an X display.

#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/TemporaryFolder.h"
#include "support/Monitor.h"
#include "support/Process.h"
#include "support/Timing.h"
#include "support/WindowSize.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kLaunches = 15;
/// Long enough to get from the splash screen to the title and its music.
constexpr Seconds kTimeToTitle{4};
constexpr Seconds kTimeToPause{0.5};
constexpr Seconds kTimeMinimised{3};
// Both are totals for one session: after the first 20 levels, Memory plays 180 more.
constexpr int kFewLevels = 20, kManyLevels = 200;

std::vector<std::string> GameArguments(const TemporaryFolder& data) {
    return {"--data", data.Path(), "--size", fmt::format("{}x{}", kWindowWidth, kWindowHeight)};
}

// Gives the time from starting the program until the monitor shows a picture. The screen must be
// dark beforehand, or the window of the previous program would be taken for this one's.
double SecondsToFirstFrame(const Monitor& monitor, std::string_view program,
                           const std::vector<std::string>& arguments = {}) {
    monitor.AwaitDarkness();
    // Declared outside the timed lambda, so the program outlives the measurement and its shutdown
    // is not counted.
    std::optional<Process> process;
    return SecondsOf([&] {
        process.emplace(program, arguments);
        monitor.AwaitPicture();
    });
}

// The two programs take turns, so a slow spell of the machine falls on both, and the medians
// discount single outliers. All launches of the game share one data folder, which is new only for
// the first.
void Launch(benchmark::State& state) {
    const Monitor monitor;
    const TemporaryFolder data;
    std::vector<double> game, bare;
    for (auto _ : state) {
        game.push_back(SecondsToFirstFrame(monitor, "quorble", GameArguments(data)));
        bare.push_back(SecondsToFirstFrame(monitor, "bare_window"));
    }
    state.counters["game"] = Median(game);
    state.counters["bare"] = Median(bare);
}
BENCHMARK(Launch)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

/// With no window manager to minimise it, the window is unmapped, as one would do.
void Minimised(benchmark::State& state) {
    const Monitor monitor;
    const TemporaryFolder data;
    const Process game("quorble", GameArguments(data));
    monitor.AwaitPicture();
    std::this_thread::sleep_for(kTimeToTitle);
    // The command's status is nonzero when xdotool is absent or fails, and then there is nothing
    // worth measuring.
    if (std::system(fmt::format("xdotool search --all --pid {} --name . windowunmap", game.Id()).c_str()) !=
        0)
        throw std::runtime_error("Cannot hide the window");
    // Waits until the window has really gone, and then a little longer, so that the work of hiding
    // it stays out of the CPU time.
    monitor.AwaitDarkness();
    std::this_thread::sleep_for(kTimeToPause);

    const double before = game.CpuSeconds();
    for (auto _ : state) std::this_thread::sleep_for(kTimeMinimised);
    // The share of one core: 0.03 CPU seconds over the 3 seconds make 0.01, just the limit in
    // Goals.cpp. The divisor is a single sleep, so the benchmark must keep to one iteration.
    state.counters["cpu"] = (game.CpuSeconds() - before) / kTimeMinimised.count();
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kMillisecond);

double BareWindowBytes() {
    const Monitor monitor;
    monitor.AwaitDarkness();
    const Process bare("bare_window");
    monitor.AwaitPicture();
    // Read while the window is up and the process still runs; it is ended only on return.
    return bare.PeakResidentBytes();
}

// Goes in lockstep with the session, which prints one line for each finished level. When this
// returns, the session is between levels, and its memory can be compared with another such moment.
void PlayLevels(Process& session, int count) {
    for (int i = 0; i < count; ++i) {
        session.Continue();
        if (!session.ReadLine()) throw std::runtime_error("The long session has ended early");
    }
}

void Memory(benchmark::State& state) {
    // Measured first, so that the bare window is gone before the session opens its own.
    state.counters["bare"] = BareWindowBytes();
    for (auto _ : state) {
        Process session("long_session");
        PlayLevels(session, kFewLevels);
        state.counters["early"] = session.ResidentBytes();
        PlayLevels(session, kManyLevels - kFewLevels);
        state.counters["late"] = session.ResidentBytes();
        // Covers the session's whole life, including moments inside a level that the two samples
        // above do not see.
        state.counters["peak"] = session.PeakResidentBytes();
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
