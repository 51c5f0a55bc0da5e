/*
 * Packs a folder tree into a zip archive and unpacks one again. Packing lists the files
 * recursively, reads them all into memory and then writes the archive; unpacking writes the
 * entries out one by one. In both directions the source is deleted last, so an exception in an
 * earlier step leaves it in place.
 */
#include "foundation/storage/ZipManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "foundation/log/Qel.h"
#include "platform/codecs/Zip.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

bool ZipManager::ZipFiles(const fs::path& targetFolderPath, const fs::path& zipFilePath,
                          const std::string& password, bool isDeleteFolder) {
    try {
        // Resolves a trailing slash or "..", so that parent_path() below is the real parent. A
        // folder that does not exist throws here, and the result is false.
        const fs::path folder = fs::canonical(targetFolderPath);
        std::vector<ZipEntry> entries;
        for (const std::string& path : GenerateFileList(folder)) {
            // With the folder /data/save, the file /data/save/a/b.json becomes the entry
            // save/a/b.json. A path ending in "/" is an empty folder and has no content to read.
            entries.push_back({fs::path(path).lexically_relative(folder.parent_path()),
                               path.ends_with('/') ? "" : Files::Read(path)});
        }
        WriteZip(zipFilePath, entries, password);
        if (isDeleteFolder) fs::remove_all(targetFolderPath);
        return true;
    } catch (const std::runtime_error& error) {
        // Filesystem errors arrive here too, because std::filesystem::filesystem_error derives
        // from std::runtime_error.
        Qel::LogError(error.what());
        return false;
    }
}

bool ZipManager::UnZipFiles(const fs::path& zipFilePath, const fs::path& unZipTargetFolderPath,
                            const std::string& password, bool isDeleteZipFile) {
    if (!fs::is_regular_file(zipFilePath)) return false;
    const ZipReader archive(Files::Read(zipFilePath), password);
    for (const std::string& name : archive.Names()) {
        if (!Files::StaysInside(name)) continue;
        const fs::path path = unZipTargetFolderPath / fs::path(name).lexically_normal();
        fs::create_directories(path.parent_path());
        // A name ending in "/" has no filename: its folder was created by the line above, and
        // there is nothing to write.
        if (path.has_filename()) Files::WriteAtomically(path, archive.Read(name));
    }
    if (isDeleteZipFile) fs::remove(zipFilePath);
    return true;
}

std::vector<std::string> ZipManager::GenerateFileList(const fs::path& Dir) {
    std::vector<std::string> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(Dir)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    // Appending "" adds the trailing separator that ZipFiles looks for. Without this entry an
    // empty folder would be lost from the archive.
    if (files.empty() && folders.empty()) return {Dir / ""};
    for (const fs::path& folder : folders)
        std::ranges::move(GenerateFileList(folder), std::back_inserter(files));
    return files;
}
