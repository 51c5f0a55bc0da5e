/*
 * Finds the cells and bubbles around a place on the hexagonal grid. GetNeighboursIndex is the
 * single step from which the wider searches grow outwards, keeping a set of what they have seen,
 * so results come nearest first and without repeats. GetRing computes its cells by arithmetic
 * instead. The bubble searches look each cell up with Level::GetTile and pass over cells that hold
 * nothing.
 */
#include <set>
#include <unordered_set>

#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"

namespace Corvalis::LevelUtils {

std::vector<Cell> GetNeighboursIndex(int row, int column) {
    if (row == -1 || column == -1) return {};
    const auto around = Cell{row, column}.Neighbours();
    return {around.begin(), around.end()};
}

// A breadth-first search: `grown` marks the first cell not yet expanded, and `end` is fixed as a
// step begins, so cells added during the step wait for the next one. The start is not put in
// `seen`, which is why the second step finds it. Cells with a row or column of -1 stay in the
// result but are not searched past.
std::vector<Cell> GetNeighboursIndexRadius(int row, int column, int radius) {
    std::vector<Cell> found = GetNeighboursIndex(row, column);
    std::set<Cell> seen(found.begin(), found.end());
    size_t grown = 0;
    for (int step = 1; step < radius; ++step) {
        for (const size_t end = found.size(); grown < end; ++grown) {
            for (const Cell cell : GetNeighboursIndex(found[grown].row, found[grown].column)) {
                if (seen.insert(cell).second) found.push_back(cell);
            }
        }
    }
    return found;
}

BubbleList GetNeighbours(const Level& level, const Bubble* bubble) {
    BubbleList found;
    if (!bubble || !bubble->IsOnGrid()) return found;
    for (const Cell cell : bubble->GetCell().Neighbours()) {
        Bubble* neighbour = level.GetTile(cell);
        if (neighbour && !neighbour->IsBeingDestroyed) found.emplace_back(neighbour);
    }
    return found;
}

BubbleList GetRing(const Level& level, Bubble& bubble, int radius) {
    if (radius == 0) return {&bubble};
    BubbleList ring;
    const auto add = [&](int row, int column) {
        if (Bubble* member = level.GetTile(row, column)) ring.emplace_back(member);
    };
    const auto [row, column] = bubble.GetCell();
    for (int k = 1; k <= radius; ++k) {
        // Each row away from the centre begins half a cell further in, and `shift` turns that into
        // whole columns by the row's parity. For row 4, column 5 and radius 2, k = 1 gives columns
        // 3 and 6, and k = 2 gives 4 to 6. With columns 3 and 7 of row 4 itself, that makes 12
        // cells.
        const int shift = (k + (row & 1)) / 2;
        const int left = column - radius + shift;
        const int right = column + radius - k + shift;
        for (const int ringRow : {row - k, row + k}) {
            add(ringRow, left);
            add(ringRow, right);
        }
        // Only the two outermost rows are filled between their ends; in nearer rows those cells
        // lie inside the ring.
        for (int between = left + 1; k == radius && between < right; ++between) {
            add(row + k, between);
            add(row - k, between);
        }
    }
    add(row, column - radius);
    add(row, column + radius);
    return ring;
}

BubbleList GetRing(const Level& level, Bubble& bubble, int start, int end) {
    BubbleList rings;
    for (int radius = start; radius <= end; ++radius) {
        const BubbleList ring = GetRing(level, bubble, radius);
        rings.insert(rings.end(), ring.begin(), ring.end());
    }
    return rings;
}

BubbleList GetNeighboursInRadius(const Level& level, const Bubble& bubble, int radius,
                                 bool (*accepts)(const Bubble&)) {
    BubbleList found;
    std::unordered_set<const Bubble*> seen;
    const auto add = [&](Cell cell) {
        Bubble* other = level.GetTile(cell);
        if (other && other->IsLive() && accepts(*other) && seen.insert(other).second)
            found.emplace_back(other);
    };
    const auto addAround = [&](const Bubble& center) {
        for (const Cell cell : GetNeighboursIndex(center.Row, center.Column)) add(cell);
    };
    add(bubble.GetCell());
    // The neighbours are tried even when the bubble itself was not accepted.
    addAround(bubble);
    size_t grown = 0;
    for (int step = 1; step < radius; ++step) {
        // `found` may reallocate while it grows, but addAround holds a reference to the bubble,
        // not to the list's element.
        for (const size_t end = found.size(); grown < end; ++grown) addAround(*found[grown]);
    }
    return found;
}

std::vector<Cell> GetEmptyNeighbours(const Level& level, const Bubble* bubble) {
    if (!bubble) return {};
    std::vector<Cell> cells = GetNeighboursIndex(bubble->Row, bubble->Column);
    std::erase_if(cells, [&](Cell cell) {
        return cell.row < 0 || !level.IsValidTile(cell.row, cell.column) || level.GetTile(cell);
    });
    return cells;
}

std::vector<EmptyTileInfo> GetEmptyNeighbours(const Level& level, int row, int column,
                                              const ScreenLayoutInfo& layoutInfo) {
    std::vector<EmptyTileInfo> found;
    const auto add = [&](Cell cell) {
        if (level.IsValidTile(cell.row, cell.column) && !level.GetTile(cell))
            found.push_back(GenerateEmptyTileInfo(layoutInfo, cell.row, cell.column));
    };
    add({row, column});
    // The cell is asked directly, without the -1 check of GetNeighboursIndex, so a place just
    // outside the grid can still yield cells inside it.
    for (const Cell cell : Cell{row, column}.Neighbours()) add(cell);
    return found;
}

}  // namespace Corvalis::LevelUtils
