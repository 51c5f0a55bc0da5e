#include <gtest/gtest.h>

#include "balance/Campaign.h"
#include "balance/Measurements.h"

// A person meets the controls on the levels that teach them, and is slower there than the novice, who never
// learns anything: those levels give every shot that the novice ever needed.

namespace {

constexpr int kLastTeachingLevel = 3;

TEST(FirstLevelsTest, TheLevelsThatTeachTheControlsLetTheNoviceWinEveryGame) {
    std::vector<CampaignMap> maps = ReadCampaign();
    std::erase_if(maps, [](const CampaignMap& map) { return map.number > kLastTeachingLevel; });
    ASSERT_EQ(std::ssize(maps), kLastTeachingLevel);
    const Measurements novice(maps, Player::Novice);
    for (const CampaignMap& map : maps) {
        const Measurement& games = novice.Of(map.number);
        ASSERT_FALSE(games.ShotsNeeded().empty()) << "level " << map.number << " is unmeasured";
        EXPECT_EQ(games.WinRate(map.GetAllowance().shots), 1) << "level " << map.number;
    }
}

}  // namespace
