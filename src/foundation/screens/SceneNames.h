#pragma once

#include <string_view>

/// The scenes in Resources/Scenes. A scene's screen object bears the same name.
namespace SceneName {

inline constexpr std::string_view kSplash = "SplashScreen";
inline constexpr std::string_view kHome = "HomeScreen";
inline constexpr std::string_view kLobby = "LevelScreen";
inline constexpr std::string_view kSpecialStages = "EventLevelScreen";
inline constexpr std::string_view kGame = "GameScreen";

}  // namespace SceneName
