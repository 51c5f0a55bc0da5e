// The turn model, as the bot and the check of the numbers use it.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "board/grid/Level.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"
#include "playtest/bot/Planner.h"
#include "playtest/bot/RunningModel.h"
#include "support/Games.h"

namespace {

using namespace Corvalis;

/// A copy of the busiest level's board as it starts, and one shot resolved on it, to its verdict: each time
/// at the next of the cells that the launcher reaches, in turn.
void TurnModelShot(benchmark::State& state) {
    Driver driver(Quiet());
    const int level = BusiestLevel();
    EnterLevel(driver, level);
    const KeepChance keep;
    const TurnModel start = ModelOfRunningLevel();
    const std::vector<Reach> reaches = ReachableCells(*GameLogic::Inst->level, 2);
    if (reaches.empty()) throw std::runtime_error("The launcher reaches no cell");
    size_t next = 0;
    size_t events = 0;
    for (auto _ : state) {
        const Reach& reach = reaches[next++ % reaches.size()];
        TurnModel model = start;
        events +=
            model.Resolve({.landing = reach.cell, .color = ColorBubbleType::Red, .shells = reach.shells})
                .size();
    }
    state.SetLabel(fmt::format("level {}, {} cells", level, reaches.size()));
    state.counters["events"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(TurnModelShot)->Unit(benchmark::kMicrosecond);

}  // namespace
