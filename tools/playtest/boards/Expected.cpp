/*
 * Keeps a fixed list of board and turn pairs, and searches it for the reason of one pair or counts
 * its entries up to a board.
 */
#include "playtest/boards/Expected.h"

#include <algorithm>
#include <array>

namespace {

struct Expected {
    int board, turn;
    std::string_view reason;
};

// Not traced yet; the first is thought to be the model's want of time.
constexpr std::array kExpected{
    Expected{2, 2,
             "a floating stone's bat lands in a cell that none of the model's plays picks: the game "
             "may pick it while a blast beside it still pops"},
    Expected{20, 13, "a shield that the model has cracked once is gone in the game"},
    Expected{20, 14, "a shield that the model has cracked once is gone in the game"},
};

}  // namespace

std::optional<std::string_view> ExpectedDifference(int board, int turn) {
    for (const Expected& expected : kExpected) {
        // Both numbers must match, and the first match wins. The reason views a string literal, so
        // it stays valid after the return.
        if (expected.board == board && expected.turn == turn) return expected.reason;
    }
    return std::nullopt;
}

int ExpectedTurnsUpTo(int lastBoard) {
    // The last board is included: up to 19 the count is 1, up to 20 it is 3.
    return static_cast<int>(std::ranges::count_if(
        kExpected, [lastBoard](const Expected& expected) { return expected.board <= lastBoard; }));
}
