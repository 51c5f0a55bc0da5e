#pragma once

#include <cstddef>

namespace Corvalis {

/// The smallest colour group that pops.
inline constexpr size_t kMinMatch = 3;

/// How a set of bubbles leaves the board.
struct PopRules {
    /// They drop instead of popping.
    bool fall = false;
    /// The voids beside them take their colours. The player shows that as each hit says (`turnsVoids`); the
    /// flag says what kind of set it is.
    bool transformVoids = false;
    /// They set off the boosters that wait for a match.
    bool checkBooster = false;
};

inline constexpr PopRules kMatch{.transformVoids = true, .checkBooster = true};
inline constexpr PopRules kChain{.transformVoids = true};
inline constexpr PopRules kBlast{};
inline constexpr PopRules kFall{.fall = true};

}  // namespace Corvalis
