#pragma once

namespace Corvalis {

/// The rows that a level may show at once. With fewer, the top bar hides the whole board; with more, its
/// lowest rows come down over the launcher on the shortest screens.
inline constexpr int kFewestShownRows = 3;
inline constexpr int kMostShownRows = 15;

}  // namespace Corvalis
