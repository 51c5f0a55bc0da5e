#include "playtest/boards/Expected.h"

#include <algorithm>
#include <array>

namespace {

struct Expected {
    int board, turn;
    std::string_view reason;
};

// The first is the model's want of time; the second is not traced yet.
constexpr std::array kExpected{
    Expected{2, 2,
             "a floating stone's bat lands in a cell that none of the model's plays picks: the game "
             "may pick it while a blast beside it still pops"},
    Expected{20, 2, "the game's three sparks free a friend that none of the model's plays reaches"},
};

}  // namespace

std::optional<std::string_view> ExpectedDifference(int board, int turn) {
    for (const Expected& expected : kExpected) {
        if (expected.board == board && expected.turn == turn) return expected.reason;
    }
    return std::nullopt;
}

int ExpectedTurnsUpTo(int lastBoard) {
    return static_cast<int>(std::ranges::count_if(
        kExpected, [lastBoard](const Expected& expected) { return expected.board <= lastBoard; }));
}
