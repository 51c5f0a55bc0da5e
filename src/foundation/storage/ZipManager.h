#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Folders as zip archives. An empty password is none.
class ZipManager {
public:
    /// Every entry's name begins with the folder's own. After a failure the folder is still there.
    static bool ZipFiles(const std::filesystem::path& targetFolderPath,
                         const std::filesystem::path& zipFilePath, const std::string& password,
                         bool isDeleteFolder);
    /// False when there is no such archive; one that cannot be extracted throws. An entry that would land
    /// outside the target folder is skipped.
    static bool UnZipFiles(const std::filesystem::path& zipFilePath,
                           const std::filesystem::path& unZipTargetFolderPath, const std::string& password,
                           bool isDeleteZipFile);
    /// The folder's files, then those of its subfolders. An empty folder is listed itself, ending in "/".
    static std::vector<std::string> GenerateFileList(const std::filesystem::path& Dir);
};
