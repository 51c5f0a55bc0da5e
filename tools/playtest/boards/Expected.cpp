#include "playtest/boards/Expected.h"

#include <algorithm>
#include <array>

namespace {

struct Expected {
    int board, turn;
    std::string_view reason;
};

// None is known at present; a turn found to differ for a reason understood but not mended yet goes here, with
// that reason.
constexpr std::array<Expected, 0> kExpected{};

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
