#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

/// Chooses the folders (the user's own when `dataFolder` is empty), reads the settings, applies "KEY=VALUE"
/// overrides and opens the preferences. Throws, with a message for the user, when the game cannot start.
void Start(const std::filesystem::path& dataFolder, const std::vector<std::string>& settings = {});

}  // namespace Platform
