#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

/// A zip archive in memory. Everything here throws when the archive is damaged or the password is wrong.
class ZipReader {
public:
    explicit ZipReader(std::string bytes, const std::string& password = "");
    ZipReader(ZipReader&&) = delete;

    /// In the archive's order. A folder's name ends in "/".
    const std::vector<std::string>& Names() const { return names_; }
    std::string Read(const std::string& name) const;

private:
    std::string bytes_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<std::string> names_;
};

struct ZipEntry {
    /// A folder's name ends in "/".
    std::string name;
    std::string contents;
};

/// Creates or replaces an archive, at the best compression. Without a password the same entries always give
/// the same bytes. Throws when it fails.
void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries,
              const std::string& password = "");
