#pragma once

#include <filesystem>

/// Where the game keeps its files. Until a place is chosen they go to a temporary folder that ends with the
/// game, so that nothing touches a player's save by accident.
namespace Folders {

/// The user's XDG folders.
void UseHome();
/// Everything below one folder.
void UseRoot(const std::filesystem::path& root);

/// What must be kept: the preferences, and with them the player's record.
std::filesystem::path Data();
/// What can be fetched again.
std::filesystem::path Cache();
/// The user's own settings.json.
std::filesystem::path Config();

}  // namespace Folders
