#pragma once

#include <string>

/// A box of the system's own, with one button, for what the player has to know when the game cannot show
/// it: a game started from a desktop menu has no terminal to read. It returns once the player has closed
/// the box, or at once where there is no display; then it says so on standard error and answers false.
bool ShowSystemAlert(const std::string& title, const std::string& message);
