#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Kinds.h"
#include "board/goals/LevelGoal.h"
#include "board/levels/TileInfo.h"

namespace Corvalis {

struct LevelRow {
    std::vector<TilePtr> Tiles;
};

/// The definition of one level.
struct LevelInfo {
    static constexpr int kDefaultShowRow = 10;
    static constexpr int kDefaultColumns = 11;
    static constexpr int kFirstSpecialStage = 100001;
    /// Far more than a level needs; a colour may be named more than once, to come up more often.
    static constexpr int kMostAvailableColors = 100;

    int Number = 0;
    int Rows = 0;
    /// The cells of an even row; an odd row has one less.
    int Columns = 0;
    /// The rows that the screen shows at once.
    int ShowRow = 0;
    /// Kept in the file; the grid takes no notice of it.
    bool isEvenLineSameCount = false;
    /// The shots that the player has.
    int NumBubbles = 0;
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    /// The top row first.
    std::vector<LevelRow> Tiles;
    std::vector<ColorBubbleType> AvailableColors;
    /// All of them must be met.
    std::vector<std::shared_ptr<const LevelGoal>> Goals;
    bool IsCircleBombAvailable = false;
    bool IsNukeBombAvailable = false;
    bool IsHorizontalBombAvailable = false;
    bool IsFireBallBombAvailable = false;
    bool IsUndoAvailable = false;
    /// The launcher's first colours, taken from the front: ColorBubbleType numbers, or -1 for any single
    /// colour.
    std::vector<int> ReserveColorBubType;

    int RowWidth(int row) const { return Columns - (row & 1); }
    /// The records of the first `Rows` rows, without the empty cells.
    std::vector<const TileInfo*> AllTiles() const;
    int CountFriends() const;

    // For level editing.

    /// Gives a new level its defaults.
    void Initialize();
    /// Derives the star thresholds from the number of bubbles.
    void SetDefaultScore();
    /// Logs whether the board holds as many friends as the goals ask for.
    void CheckGoal() const;
    /// Writes the level file into the application's data folder.
    void SaveToJson() const;
    void SaveToJson(const std::string& name) const;
};

}  // namespace Corvalis
