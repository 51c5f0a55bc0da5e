#pragma once

#include <optional>
#include <string_view>

/// The turns of the random boards whose counts are known to differ from the turn model's, each with the
/// reason. A difference on one of them is reported apart and fails no run; the list is to shrink, and a turn
/// is taken off it once the game and the model agree there.
std::optional<std::string_view> ExpectedDifference(int board, int turn);
/// How many of the turns known to differ lie on the boards up to that one.
int ExpectedTurnsUpTo(int lastBoard);
