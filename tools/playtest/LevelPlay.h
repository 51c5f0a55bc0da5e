#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"

class Driver;
struct PlannedShot;

// Entering and playing levels, by touch alone. Each throws a PlaytestError when it cannot be done.

/// Enters the level, and gets past its banners and its tutorial.
void EnterLevel(Driver& driver, int number);
/// A level file, or a text map.
void EnterLevelFile(Driver& driver, const std::filesystem::path& file);
void EnterLevelMap(Driver& driver, std::string_view map);

/// Steps until the player can shoot, or the level is decided. A tutorial on the way is clicked through.
void AwaitTurn(Driver& driver);
/// Puts the finger down so that the launcher aims that way (90 is straight up), and gives its screen point.
Vec2 Aim(Driver& driver, float degrees);
/// Waits for the player's turn, aims and lets go. It returns while the shot is in the air.
void Shoot(Driver& driver, float degrees);
void SwapBubbles(Driver& driver);

/// The bot's next shot.
void PlayOneShot(Driver& driver);
/// The next shot of another player, planned when the launcher is ready.
void PlayOneShot(Driver& driver, const std::function<PlannedShot()>& plan);
/// The bot plays until the level is won or lost, with no bought booster.
void PlayToEnd(Driver& driver);
