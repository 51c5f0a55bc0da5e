#include <benchmark/benchmark.h>

#include "engine/window/Window.h"
#include "support/Games.h"
#include "support/Timing.h"

namespace {

constexpr int kFramesWatched = 30;

/// The first opening of a popup over the map, when its template is read and its pictures and letters are
/// new. "worst_frame" is the hitch that a player would feel, and "usual_frame" one without it.
void PopupFirstOpened(benchmark::State& state, const std::string& popup) {
    Driver driver(Quiet());
    Window window({.isOffscreen = true});
    const auto runFrame = [&] {
        driver.Step();
        window.Draw();
    };
    VisitLobby(driver);
    runFrame();

    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(SecondsOf([&] {
            if (frames.empty()) driver.Show("Popups/" + popup);
            runFrame();
        }));
    }
    state.counters["worst_frame"] = std::ranges::max(frames);
    state.counters["usual_frame"] = Median(frames);
}

void Watched(benchmark::internal::Benchmark* run) {
    run->Iterations(kFramesWatched)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(PopupFirstOpened, settings, "SettingsPopup")->Apply(Watched);
BENCHMARK_CAPTURE(PopupFirstOpened, shop, "BuyCoinsPopup")->Apply(Watched);
BENCHMARK_CAPTURE(PopupFirstOpened, wheel, "RoulettePopup")->Apply(Watched);
BENCHMARK_CAPTURE(PopupFirstOpened, pass, "PremiumPassPopup")->Apply(Watched);

}  // namespace
