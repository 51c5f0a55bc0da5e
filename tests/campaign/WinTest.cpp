#include <fmt/format.h>
#include <gtest/gtest.h>

#include "balance/Campaign.h"
#include "balance/Measurements.h"
#include "board/levels/FileUtils.h"
#include "play/rules/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlay.h"
#include "playtest/boards/Soundness.h"

// Every shipped level is won by the bot through the real rules, within its shots and with no bought booster:
// one game of each is replayed, with the seed of its quickest win in tools/balance/measurements.txt, and
// nothing may float when it starts. The maps are found in the source tree, so that a new one joins in by
// itself, and they are replayed in blocks of numbers, each block a test of its own, so that CTest runs the
// blocks side by side.

using namespace Corvalis;

namespace {

constexpr int kLevelsPerBlock = 10;

int BlockOf(int level) {
    return (level - 1) / kLevelsPerBlock;
}

std::vector<int> Blocks() {
    std::vector<int> blocks;
    for (const CampaignMap& map : ReadCampaign()) {
        if (blocks.empty() || blocks.back() != BlockOf(map.number)) blocks.push_back(BlockOf(map.number));
    }
    return blocks;
}

std::string BlockName(const testing::TestParamInfo<int>& block) {
    const int first = block.param * kLevelsPerBlock + 1;
    return fmt::format("levels_{}_to_{}", first, first + kLevelsPerBlock - 1);
}

/// Plays the level as a player would get it, and says what went wrong; nothing when the bot won.
std::string Replay(const CampaignMap& map, const Measurement& measurement) {
    const int shots = map.GetAllowance().shots;
    if (measurement.trials.empty())
        return fmt::format("its map is unmeasured: run build/balance {} --write", map.number);
    const std::vector<uint64_t> seeds = measurement.WinningSeeds(shots);
    if (seeds.empty()) return fmt::format("the bot never won it within its {} shots", shots);

    Driver driver({.game = {.seed = seeds.front()}, .log = [](auto...) {}});
    // The game must read what the map says now, not what an earlier build made of it.
    if (FileUtils::LoadJsonTextLevel(map.number) != map.Compile())
        return "the game's level file is not made from its map";
    try {
        EnterLevel(driver, map.number);
        CheckBetweenTurns();
        PlayToEnd(driver);
    } catch (const PlaytestError& error) {
        return fmt::format("seed {}: {}", seeds.front(), error.what());
    }
    const GameLogic& rules = *GameLogic::Inst;
    if (!rules.GameWon)
        return fmt::format("seed {} was won with {} shots in measuring, but lost now", seeds.front(),
                           measurement.trials[seeds.front() - 1].shotsNeeded);
    return {};
}

class WinTest : public testing::TestWithParam<int> {};

TEST_P(WinTest, TheBotWinsEachLevelWithinItsShots) {
    std::vector<CampaignMap> maps = ReadCampaign();
    std::erase_if(maps, [&](const CampaignMap& map) { return BlockOf(map.number) != GetParam(); });
    ASSERT_FALSE(maps.empty());
    const Measurements measurements(maps);
    for (const CampaignMap& map : maps) {
        const std::string problem = Replay(map, measurements.Of(map.number));
        EXPECT_TRUE(problem.empty()) << "level " << map.number << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, WinTest, testing::ValuesIn(Blocks()), BlockName);

}  // namespace
