/*
 * Holds the staggered grid and answers questions about it. GetGround is the base for the visible
 * rows and for GetLowestBubbles, whose cells GetEmptyForWing turns into one random free place.
 * Bubbles carry their own row and column, so code that moves one must update both the bubble and
 * Tiles.
 */
#include "board/grid/Level.h"

#include <algorithm>
#include <set>

#include "board/RunningLevel.h"
#include "board/boosters/BoosterBubble.h"
#include "board/grid/LevelUtils.h"
#include "board/grid/ListShuffle.h"
#include "board/levels/LevelInfo.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

namespace {

/// Whether a bubble will stay long enough for a bat to hang another beside it.
bool IsSteady(const Bubble& bubble) {
    const auto* booster = dynamic_cast<const BoosterBubble*>(&bubble);
    if (bubble.IsBeingDestroyed || (booster && booster->Type == BoosterBubbleType::White)) return false;
    const RunningLevel* rules = RunningLevel::Current();
    // Without a running level there is no list of exploding bubbles, so the bubble counts as
    // steady.
    return !rules || std::ranges::count(rules->currentExplodingBubbles, &bubble, &Ref<Bubble>::Get) == 0;
}

}  // namespace

Level::Level(const LevelInfo& info) : Rows(info.Rows), Columns(info.Columns), ShowRow(info.ShowRow) {
    // With 3 rows and 11 columns the widths are 11, 10, 11, followed by the spare row of 11.
    for (int row = 0; row < Rows; ++row) Tiles.emplace_back(RowWidth(row));
    Tiles.emplace_back(Columns);
}

void Level::AddBottomRow() {
    Tiles.emplace_back(Columns);
    // The first call takes in the spare row as well: 3 counted rows with 4 stored become 5.
    Rows = static_cast<int>(Tiles.size());
}

void Level::Vacate(const Bubble& bubble) {
    // The comparison protects a bubble that has since taken the cell, and it fails for a cell
    // outside the grid, so the indexing stays in range.
    if (GetTile(bubble.GetCell()) == &bubble) Tiles[bubble.Row][bubble.Column] = nullptr;
}

int Level::GetGround() const {
    const auto isLive = [](const Bubble* bubble) { return bubble && bubble->IsLive(); };
    int ground = Rows;
    while (ground > 0 && std::ranges::none_of(Tiles[ground - 1], isLive)) --ground;
    return ground;
}

int Level::FirstVisibleRow() const {
    // With the ground at 12 and 10 rows shown this is row 3; rows 3 to 12 include the empty ground
    // row.
    return std::max(0, GetGround() - ShowRow + 1);
}

std::span<const BubbleList> Level::GetRows(int startRow, int endRow) const {
    // The limit is the stored rows, so the spare row can be included. A range wholly below the
    // grid clamps to the last row, and a reversed one gives an empty span.
    const int last = static_cast<int>(Tiles.size()) - 1;
    startRow = std::clamp(startRow, 0, last);
    endRow = std::clamp(endRow, 0, last);
    return std::span(Tiles).subspan(startRow, std::max(0, endRow - startRow + 1));
}

std::vector<Cell> Level::GetLowestBubbles(int Range) const {
    std::vector<Cell> found;
    std::vector<bool> isColumnFound(Columns);
    const int ground = GetGround();
    // A ground of 5 and a Range of 2 search rows 5, 4 and 3, from the bottom up, so the first hit
    // in a column is its lowest.
    for (int row = ground; row >= std::max(0, ground - Range); --row) {
        // Once AddBottomRow has used up the spare row, a full grid puts the ground one past the
        // last stored row.
        if (row >= std::ssize(Tiles)) {
            Qel::LogErrorFormat("GetLowestBubbles: no row {0}", row);
            continue;
        }
        const BubbleList& cells = Tiles[row];
        for (int column = 0; column < std::ssize(cells); ++column) {
            const Bubble* bubble = cells[column];
            // The top row counts its empty cells, since a bubble can hang there without a
            // neighbour.
            const bool counts = row == 0 ? !bubble : bubble && IsSteady(*bubble);
            if (!counts || isColumnFound[column]) continue;
            isColumnFound[column] = true;
            found.push_back({row, column});
            if (row > 0 && found.size() == cells.size()) break;
        }
        if (found.size() == cells.size()) break;
    }
    return found;
}

Cell Level::GetEmptyForWing(int SerchRow) const {
    // A cell beside two low bubbles is kept once, so it is no likelier to be picked than the
    // others.
    std::set<Cell> distinct;
    for (const Cell lowest : GetLowestBubbles(SerchRow)) {
        if (lowest.row >= std::ssize(Tiles) || lowest.column >= std::ssize(Tiles[lowest.row])) {
            Qel::LogErrorFormat("GetEmptyForWing: no cell {0} {1}", lowest.row, lowest.column);
            continue;
        }
        const Bubble* bubble = Tiles[lowest.row][lowest.column];
        if (!bubble && lowest.row == 0) distinct.insert(lowest);
        for (const Cell beside : LevelUtils::GetEmptyNeighbours(*this, bubble)) distinct.insert(beside);
    }
    if (distinct.empty()) {
        Qel::LogError("emtpysDic.Count == 0");
        // The caller gets kNoCell and must check for it before using the cell as an index.
        return kNoCell;
    }
    return ListShuffle::Pick(std::vector(distinct.begin(), distinct.end()));
}

bool Level::Validate() const {
    for (int i = 0; i < std::ssize(Tiles); ++i) {
        for (int j = 0; j < std::ssize(Tiles[i]); ++j) {
            const Bubble* bubble = Tiles[i][j];
            if (bubble && bubble->GetCell() != Cell{i, j}) return false;
        }
    }
    return true;
}

std::string Level::ToString() const {
    std::string text;
    for (const BubbleList& row : Tiles) {
        for (const Bubble* bubble : row) text += bubble ? 'X' : 'O';
        text += '\n';
    }
    return text;
}

}  // namespace Corvalis
