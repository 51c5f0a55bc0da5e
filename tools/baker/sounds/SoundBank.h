#pragma once

#include <filesystem>

namespace baker {

/// Bakes a folder of recipes to `<output>/<clip name>.wav` (16-bit).
void BakeSounds(const std::filesystem::path& folder, const std::filesystem::path& output);

}  // namespace baker
