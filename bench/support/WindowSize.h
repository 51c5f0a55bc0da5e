#pragma once

/// Everything is drawn at this size, by the game and by its yardsticks alike.
inline constexpr int kWindowWidth = 540, kWindowHeight = 960;
