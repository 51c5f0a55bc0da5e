#pragma once

#include <filesystem>

namespace baker {

/// Writes a PNG that shows every sprite of an atlas folder, or of one sheet, with its name and size.
void WriteContactSheet(const std::filesystem::path& sheetOrFolder, const std::filesystem::path& png);

}  // namespace baker
