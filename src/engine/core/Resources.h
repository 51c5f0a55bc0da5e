#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that come with the game: what the build baked, then `Resources/`, both beside the program.
/// Paths are relative, with their ending: "Popups/WinPopup.json", "sounds/Button.wav".
namespace Resources {

std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// The paths, sorted and without the ending, of all files below `folder` that have that ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

/// Searches `folder` ahead of the others, and once, however often it is added.
void AddRoot(std::filesystem::path folder);
std::filesystem::path ProgramFolder();

}  // namespace Resources

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
