#pragma once

#include <string_view>

/// The clips that many skeletons of the board have.
namespace Corvalis::Clips {

inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kAction = "Action";
inline constexpr std::string_view kPop = "Pop";
inline constexpr std::string_view kCrush = "crush";

}  // namespace Corvalis::Clips
