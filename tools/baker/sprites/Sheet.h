#pragma once

#include <filesystem>
#include <vector>

#include "baker/sprites/Sprite.h"

namespace baker {

/// Renders the sprites of one SVG sheet, or of every sheet in a folder. A faulty sheet or a name that is
/// used twice throws an error that names the file.
std::vector<Sprite> RenderSprites(const std::filesystem::path& sheetOrFolder);

}  // namespace baker
