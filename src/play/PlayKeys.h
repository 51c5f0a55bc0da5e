#pragma once

#include <string>
#include <string_view>

#include "board/Kinds.h"

/// The preferences that the start and the end of a level read and write.
namespace Corvalis::PlayKey {

inline constexpr std::string_view kInGameStart = "InGameStart";
/// 1 when the level that was just cleared has a gift box.
inline constexpr std::string_view kLevelClearReward = "level_clear_reward";
/// 1 when an advert has earned extra jolts for the next start.
inline constexpr std::string_view kStartingBoostersAd = "starting_boosters_AD";

/// 1 when the player has chosen this jolt for the next start.
inline std::string StartingBooster(CoverType jolt) {
    return "starting_boosters_" + std::to_string(static_cast<int>(jolt));
}

/// How often the level has been started.
inline std::string StageStart(int level) {
    return "stage_start_" + std::to_string(level);
}

}  // namespace Corvalis::PlayKey
