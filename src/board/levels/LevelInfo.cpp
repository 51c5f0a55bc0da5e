/*
 * Gathers a level's tile records and derives the star thresholds and the check of rescue goals
 * from them. AllTiles is the shared walk, so the counts cover only the first `Rows` rows. Number,
 * Rows and Tiles must be set before SetDefaultScore is called.
 */
#include "board/levels/LevelInfo.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Corvalis {

namespace {

struct StarFactors {
    int oneStar;
    int threeStars;
};

StarFactors PointsPerBubble(int levelNumber) {
    if (levelNumber < 102) return {10, 80};
    if (levelNumber <= 500) return {12, 100};
    return {14, 120};
}

}  // namespace

std::vector<const TileInfo*> LevelInfo::AllTiles() const {
    std::vector<const TileInfo*> all;
    // `take` must not get a negative count, hence the max; a Rows beyond the end of Tiles stops at
    // the last row. The pointers are borrowed and last only as long as the level's tiles.
    for (const LevelRow& row : Tiles | std::views::take(std::max(Rows, 0))) {
        for (const TilePtr& tile : row.Tiles) {
            if (tile) all.push_back(tile.get());
        }
    }
    return all;
}

int LevelInfo::CountFriends() const {
    return static_cast<int>(std::ranges::count_if(AllTiles(), [](const TileInfo* tile) {
        const auto* bubble = dynamic_cast<const BubbleTileInfo*>(tile);
        return bubble && bubble->collectable;
    }));
}

void LevelInfo::Initialize() {
    AvailableColors = AllKinds<ColorBubbleType>();
    IsCircleBombAvailable = IsNukeBombAvailable = IsHorizontalBombAvailable = IsFireBallBombAvailable = true;
    IsUndoAvailable = true;
    isEvenLineSameCount = false;
    ShowRow = kDefaultShowRow;
    Columns = kDefaultColumns;
}

void LevelInfo::SetDefaultScore() {
    // Every record counts, not just colour bubbles. Level 50 with 60 records gets 600 and 4800 for
    // one and three stars, and two thirds of 4800 less 1, 3199, for two.
    const int bubbles = static_cast<int>(AllTiles().size());
    const StarFactors factors = PointsPerBubble(Number);
    Star1Score = factors.oneStar * bubbles;
    Star3Score = factors.threeStars * bubbles;
    Star2Score = static_cast<int>(std::lrint(static_cast<float>(Star3Score) * 0.6666667f)) - 1;
}

void LevelInfo::CheckGoal() const {
    if (Tiles.empty()) return;
    // Each rescue goal is compared with this same total; the amounts of several goals are not
    // added up.
    const int friends = CountFriends();
    for (const auto& goal : Goals) {
        if (dynamic_cast<const ClearAllBubbleGoal*>(goal.get())) continue;
        const auto* rescue = dynamic_cast<const CollectCollectablesGoal*>(goal.get());
        if (!rescue) Log::Error(fmt::format("Level goal miss match : {}", Number));
        if (rescue && friends < rescue->Amount) {
            Log::Error(fmt::format("Level : {}\nSetted Amount : {}\nCurrent Amount : {}", Number,
                                   rescue->Amount, friends));
        } else {
            Log::Info(fmt::format("Level : {} Ok", Number));
        }
    }
}

}  // namespace Corvalis
