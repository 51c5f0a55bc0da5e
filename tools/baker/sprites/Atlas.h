#pragma once

#include <filesystem>

namespace baker {

/// Bakes a folder of sheets into `index` (a .json file) and its pages, which are written beside it.
void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& index);

}  // namespace baker
