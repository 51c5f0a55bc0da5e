#include <benchmark/benchmark.h>

#include "backend/records/UserInfoMgr.h"
#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/Platform.h"

namespace {

/// A frame in which a player with stars on that many levels is saved, the wait for the disk included.
void FrameWithASave(benchmark::State& state) {
    const TemporaryFolder data;
    Engine engine;
    Platform::Start(data.Path());
    for (int level = 1; level <= state.range(0); ++level) UserInfoMgr::UserInfo().SetLevelStar(level, 3);
    for (auto _ : state) {
        ++UserInfoMgr::UserInfo().num_coins;
        UserInfoMgr::saveLocal();
        engine.Step(Clock::kStep);
    }
}
BENCHMARK(FrameWithASave)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
