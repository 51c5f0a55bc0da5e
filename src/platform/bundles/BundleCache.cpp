/*
 * Keeps each bundle as one file whose folder is the name and whose file name is the hash, so the
 * path alone says which content is meant and no index is needed. Store works the hash out from the
 * bytes, and Read works it out again, so a damaged file counts as missing. The file's modification
 * time is the record of last use: MarkAsUsed sets it and DropUnused compares it with the age
 * limit.
 */
#include "platform/bundles/BundleCache.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/Folders.h"
#include "platform/codecs/Bytes.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kHashBytes = 16;
constexpr std::chrono::days kKeptFor{150};

fs::path Root() {
    return Folders::Cache() / "bundles";
}

/// Empty, which names no file, for a name or hash that is not plain.
fs::path PathOf(const std::string& name, const std::string& hash) {
    return Files::IsPlainName(name) && Files::IsPlainName(hash) ? Root() / name / hash : fs::path();
}

// Gathers the files before removing them, because changing a folder during the walk leaves open
// what the iterator sees next. Emptied folders stay.
void RemoveFilesBelow(const fs::path& folder, const std::function<bool(const fs::path&)>& isUnwanted) {
    std::error_code ignored;
    std::vector<fs::path> unwanted;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && isUnwanted(entry.path())) unwanted.push_back(entry.path());
    }
    for (const fs::path& file : unwanted) fs::remove(file, ignored);
}

}  // namespace

std::string BundleCache::HashOf(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(bytes), bytes.size(), digest);
    // Half of the digest, two digits a byte with leading zeros kept: 16 bytes give 32 digits, and
    // 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, digest + kHashBytes, ""));
}

bool BundleCache::Holds(const std::string& name, const std::string& hash) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(name, hash), ignored);
}

std::optional<std::string> BundleCache::Read(const std::string& name, const std::string& hash) {
    auto bytes = ReadFile(PathOf(name, hash));
    // The digits are compared as text, so the caller must pass the hash in lower case.
    if (bytes && HashOf(*bytes) != hash) bytes.reset();
    return bytes;
}

void BundleCache::Store(const std::string& name, std::string_view bytes) {
    const fs::path path = PathOf(name, HashOf(bytes));
    if (path.empty()) return;
    try {
        Files::WriteAtomically(path, bytes);
        // Reached only after the write has succeeded, so a failed write leaves the older copy in
        // place.
        RemoveFilesBelow(path.parent_path(), [&](const fs::path& file) { return file != path; });
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
}

void BundleCache::MarkAsUsed(const std::string& name, const std::string& hash) {
    std::error_code ignored;
    fs::last_write_time(PathOf(name, hash), fs::file_time_type::clock::now(), ignored);
}

void BundleCache::DropUnused() {
    RemoveFilesBelow(Root(), [oldest = fs::file_time_type::clock::now() - kKeptFor](const fs::path& file) {
        std::error_code ignored;
        // When the time cannot be read, the call returns the earliest time there is, so the file
        // counts as unused.
        return fs::last_write_time(file, ignored) < oldest;
    });
}

void BundleCache::Clear() {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
}
