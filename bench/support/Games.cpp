/*
 * Picks levels by what their files hold and brings a driven game to the map. Levels are found by
 * counting up from 1, and the busiest is chosen by loading each one and counting its pieces.
 */
#include "support/Games.h"

#include <algorithm>

#include "board/levels/FileUtils.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/SceneNames.h"

using namespace Corvalis;

namespace {

constexpr double kSecondsInLobby = 2;

int PiecesOf(int level) {
    const std::shared_ptr<LevelInfo> info = FileUtils::LoadJsonLevel(level);
    int pieces = 0;
    for (const TileInfo* tile : info->AllTiles()) {
        const auto* covered = dynamic_cast<const CoveredTileInfo*>(tile);
        // A tile under a cover counts as 2, itself and its cover, so three tiles of which one is
        // covered make 4.
        pieces += covered && covered->CoverType != CoverType::None ? 2 : 1;
    }
    return pieces;
}

}  // namespace

DriverOptions Quiet(int width, int height) {
    return {.game = {.width = width, .height = height}, .log = [](LogLevel, std::string_view) {}};
}

std::vector<int> MapLevels() {
    std::vector<int> levels;
    // Stops at the first number without a file, so a gap hides what follows: files 1, 2 and 4 give
    // {1, 2}.
    for (int level = 1; FileUtils::LoadLocalJsonTextAsset(level); ++level) levels.push_back(level);
    return levels;
}

int BusiestLevel() {
    return std::ranges::max(MapLevels(), {}, PiecesOf);
}

void VisitLobby(Driver& driver) {
    if (Scenes::Current() == SceneName::kSplash) driver.Settle();
    driver.LoadScene(std::string(SceneName::kLobby));
    driver.Wait(kSecondsInLobby);
}
