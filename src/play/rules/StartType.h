#pragma once

namespace Corvalis {

/// How the play of a level starts.
enum class START_TYPE {
    ST_NORMAL,   ///< From the map.
    ST_RESTART,  ///< The same level again.
    ST_NEXT,     ///< The next level, without leaving the screen.
};

}  // namespace Corvalis
