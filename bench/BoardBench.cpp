/*
 * Times the search for floating islands, the building of a board and the engine's step with a
 * board at rest. All three get their board from FullBoard, which creates scene objects, so an
 * Engine is constructed before each call of it. A benchmark's argument is the number of rows.
 */
#include <benchmark/benchmark.h>

#include "board/BubbleFactory.h"
#include "board/bubbles/Bubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/levels/LevelInfo.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/data/Template.h"

namespace {

using namespace Corvalis;

/// Eleven columns of plain colour bubbles.
Level FullBoard(int64_t rows) {
    LevelInfo info;
    info.Initialize();
    info.Rows = static_cast<int>(rows);
    Level level(info);
    Template("Pieces/BubblePool").Instantiate();
    BubbleFactory& factory = SceneObject::Create("Factory").AddComponent<BubbleFactory>();
    const BubbleTileInfo tile;
    for (int row = 0; row < level.Rows; ++row) {
        for (int column = 0; column < level.RowWidth(row); ++column) {
            // The cell is recorded twice, in the level's tiles and in the bubble itself, and the
            // two must agree.
            Bubble& bubble = *(level.Tiles[row][column] = factory.CreateBubble(&tile));
            bubble.Row = row;
            bubble.Column = column;
        }
    }
    return level;
}

void IslandSearch(benchmark::State& state) {
    const Engine engine;
    const Level level = FullBoard(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(LevelUtils::FindFloatingIslands(level));
    state.counters["bubbles"] = level.GetCount(false);
}
// Each size is ten times the last, so linear growth gives a ratio of about 10; Goals.cpp allows
// 12.
BENCHMARK(IslandSearch)->Arg(4)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

/// From empty pools, in a new engine.
void BuildBoard(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so its construction and destruction are part of the measured time.
        const Engine engine;
        benchmark::DoNotOptimize(FullBoard(state.range(0)));
    }
}
BENCHMARK(BuildBoard)->Arg(40)->Unit(benchmark::kMillisecond);

void FrameOfRestingBoard(benchmark::State& state) {
    Engine engine;
    FullBoard(state.range(0));
    for (auto _ : state) engine.Step(Clock::kStep);
}
BENCHMARK(FrameOfRestingBoard)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
