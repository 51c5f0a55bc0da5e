#pragma once

#include <string_view>

/// The preferences that the result popups leave for the maps.
namespace Corvalis::ResultKey {

/// The level whose start popup the map opens next.
inline constexpr std::string_view kSetNextLevelPop = "setNextLevelPop";

}  // namespace Corvalis::ResultKey
