#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

/// The whole of a file that has to be there. Throws when it cannot be read.
std::string Read(const std::filesystem::path& path);

/// Who may read a file that the game writes, whatever the umask.
enum class Readers { Everyone, OwnerOnly };

/// Creates or replaces a file, and its folder. Whatever happens, the file is the old one or the whole new
/// one; without `mustReachDisk`, only as long as the machine does not lose power. Throws a std::system_error
/// that names the file.
void WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                     Readers readers = Readers::Everyone, bool mustReachDisk = true);
/// Creates the file when it is missing, empty, and lets only its owner read it from now on: for a file that
/// holds the device's identifier, which is the account's credential. False when it cannot.
bool MakeOwnerOnly(const std::filesystem::path& path);

/// `path` itself when nothing is there, else the first of "path-2", "path-3"... that is free.
std::filesystem::path UnusedName(const std::filesystem::path& path);

/// Whether a name from outside can only mean an entry directly inside a folder.
bool IsPlainName(std::string_view name);
/// Whether a path from outside stays below the folder that it is joined to.
bool StaysInside(const std::filesystem::path& relativePath);

}  // namespace Files
