#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small values that outlive the process, by key. Reads come from memory; each frame's changes reach the disk
/// as one transaction, so a crash leaves the old values or the new and never a mix. Until a file is opened
/// the values live in memory only. A key that is absent, or holds another type, reads as the default.
namespace Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Makes this frame's transaction wait for the disk, so that it survives a power cut as well.
void Save();

/// Replaces the values with those kept in `folder`, and keeps them there from now on. Throws when another
/// running game uses that folder; any other trouble is reported, and the game goes on.
void Open(const std::filesystem::path& folder);

/// From the least to the worst news about the save.
enum class Trouble {
    /// It was damaged, and all of it came back from its second copy.
    Restored,
    /// It was damaged, and only what could still be read was kept.
    Damaged,
    /// The player's progress could not be read at all.
    Lost,
    CannotSave,
};
/// The worst of what the player has not been told yet.
std::optional<Trouble> TakeTrouble();
void Report(Trouble trouble);
/// Moves a text that its reader cannot use to a key of its own, so that nothing is saved over it.
void SetAside(std::string_view key);

}  // namespace Preferences
