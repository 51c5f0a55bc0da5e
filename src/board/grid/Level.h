#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/bubbles/Bubble.h"
#include "board/grid/Cell.h"

namespace Corvalis {

struct LevelInfo;

/// The grid of the level being played. A bubble in `Tiles[r][c]` has that `Row` and `Column`.
class Level {
public:
    /// Until AddBottomRow has run, it ends in a spare row that `Rows` does not count.
    std::vector<BubbleList> Tiles;
    int Rows = 0;
    int Columns = 0;
    /// The rows that the screen shows at once.
    int ShowRow = 0;

    /// An empty grid of the record's size.
    explicit Level(const LevelInfo& info);

    int EvenWidth() const { return Columns; }
    int OddWidth() const { return Columns - 1; }
    int RowWidth(int row) const { return row & 1 ? OddWidth() : EvenWidth(); }

    /// Null for an empty cell, and outside the grid.
    Bubble* GetTile(int row, int column) const {
        return row >= 0 && row < Rows && IsValidTile(row, column) ? Tiles[row][column].Get() : nullptr;
    }
    Bubble* GetTile(Cell cell) const { return GetTile(cell.row, cell.column); }
    /// Whether such a row has that column; the row itself may lie outside the grid.
    bool IsValidTile(int row, int column) const { return column >= 0 && column < RowWidth(row); }
    void AddBottomRow();
    /// Empties the bubble's cell, if that cell still holds it.
    void Vacate(const Bubble& bubble);

    /// The row just below the lowest live bubble; 0 when there is none.
    int GetGround() const;
    /// The topmost row on screen.
    int FirstVisibleRow() const;

    /// From `startRow` to `endRow`, both included and both clamped to the grid.
    std::span<const BubbleList> GetRows(int startRow, int endRow) const;
    /// The same rows, with null for whatever is not a T.
    template <class T>
    std::vector<std::vector<T*>> GetRows(int startRow, int endRow) const {
        std::vector<std::vector<T*>> rows;
        for (const BubbleList& row : GetRows(startRow, endRow)) {
            std::vector<T*>& cells = rows.emplace_back();
            for (Bubble* bubble : row) cells.push_back(dynamic_cast<T*>(bubble));
        }
        return rows;
    }
    /// The bubbles of kind T in those rows, from the top and from the left.
    template <class T = Bubble>
    std::vector<T*> GetBubbles(int startRow, int endRow) const {
        std::vector<T*> found;
        for (const BubbleList& row : GetRows(startRow, endRow)) {
            for (Bubble* bubble : row) {
                if (T* match = dynamic_cast<T*>(bubble)) found.push_back(match);
            }
        }
        return found;
    }
    template <class T = Bubble>
    std::vector<T*> GetBubbles() const {
        return GetBubbles<T>(0, Rows);
    }
    template <class T = Bubble>
    std::vector<T*> GetVisibleBubbles() const {
        return GetBubbles<T>(FirstVisibleRow(), GetGround());
    }

    /// With the flag set, only live bubbles count.
    template <class T = Bubble>
    int GetCount(bool exceptBeingDestroyed) const {
        int count = 0;
        for (const T* bubble : GetBubbles<T>()) count += !exceptBeingDestroyed || bubble->IsLive();
        return count;
    }

    /// For each column, the lowest bubble within `Range` rows of the ground, or else its empty top cell.
    std::vector<Cell> GetLowestBubbles(int Range) const;
    /// A random empty cell beside the lowest bubbles or in the top row; kNoCell when there is none.
    Cell GetEmptyForWing(int SerchRow) const;

    /// Whether every bubble knows its own cell.
    bool Validate() const;
    /// A line for each row: "X" for a bubble, "O" for an empty cell.
    std::string ToString() const;
};

}  // namespace Corvalis
