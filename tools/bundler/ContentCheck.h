#pragma once

#include <filesystem>
#include <string_view>

class Data;

/// What the game makes of the levels and tables that a bundle brings.
namespace ContentCheck {

/// Reads a designers' table as the game does. Throws a DataError, naming the file and the place, when the
/// game would refuse it. A name that is no table is not read.
void ReadTable(std::string_view name, const Data& table);

/// Reads every level and table in a folder of bundle folders as the game will read them once they are
/// downloaded. Throws a DataError, naming the file and the place, at the first that the game would refuse.
void CheckBundles(const std::filesystem::path& content);

}  // namespace ContentCheck
