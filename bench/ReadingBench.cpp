// Reading a JSON text that comes from outside, such as a level file padded with cells that nobody reads. The
// time per cell stays the same however long the row is.

#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/levels/LevelJson.h"
#include "levelc/LevelMap.h"

namespace {

constexpr int kFewestCells = 5'000;
constexpr int kMostCells = 320'000;

/// A level whose first row has `cells` more cells than the board is wide.
std::string PaddedLevel(int cells) {
    Json level = Json::parse(LevelMap::Compile("R R B B Y Y\n R B B Y Y"));
    Json& row = level["Tiles"]["$values"][0]["Tiles"]["$values"];
    const Json cell = row[0];
    for (int i = 0; i < cells; ++i) row.push_back(cell);
    return level.dump();
}

void LongLevelRead(benchmark::State& state) {
    const std::string text = PaddedLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Corvalis::LevelJson::Read("The level", text));
    state.SetComplexityN(state.range(0));
    state.SetLabel(fmt::format("{} KB", text.size() / 1000));
}
BENCHMARK(LongLevelRead)
    ->RangeMultiplier(4)
    ->Range(kFewestCells, kMostCells)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
