#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <vector>

#include "engine/core/Ref.h"

namespace Corvalis {

class Bubble;

/// A place in the grid. Row 0 is the top row; odd rows are shifted right by half a cell.
struct Cell {
    int row = -1;
    int column = -1;

    /// The six cells around it, row by row from the upper left. Every search goes by this order.
    constexpr std::array<Cell, 6> Neighbours() const {
        const int left = column - 1 + (row & 1);
        return {{{row - 1, left},
                 {row - 1, left + 1},
                 {row, column - 1},
                 {row, column + 1},
                 {row + 1, left},
                 {row + 1, left + 1}}};
    }

    auto operator<=>(const Cell&) const = default;
};

inline constexpr Cell kNoCell{-1, -1};

using BubbleList = std::vector<Ref<Bubble>>;

/// Whether a list of references or pointers to bubbles has this one.
template <class List>
bool Holds(const List& list, const Bubble* bubble) {
    return std::ranges::any_of(list, [bubble](const Bubble* member) { return member == bubble; });
}

}  // namespace Corvalis
