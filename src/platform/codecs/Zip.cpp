/*
 * Reads and writes zip archives through libzip, turning its error codes into exceptions. A reader
 * lists the names when it is made and unpacks an entry only when asked for it. Writing first
 * gathers the entries and does the real work, compression included, when the archive is closed.
 */
#include "platform/codecs/Zip.h"

#include <ctime>
#include <stdexcept>

#include <zip.h>

namespace {

constexpr zip_uint32_t kBestCompression = 9;
constexpr size_t kStepSize = 16384;
/// A few kilobytes of an archive can unpack to more than the machine's memory.
constexpr size_t kLargestEntry = size_t{64} << 20;

[[noreturn]] void Fail(const std::string& what, const char* why) {
    throw std::runtime_error(what + ": " + why);
}

/// Archives keep local time, so this is the same moment in every zone.
std::time_t FixedDate() {
    std::tm date{};
    // Years count from 1900 and months from 0, so this is 1 January 2000.
    date.tm_year = 100;
    date.tm_mday = 1;
    return std::mktime(&date);
}

bool Add(zip* archive, const ZipEntry& entry, const std::string& password) {
    if (entry.name.ends_with('/')) return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    // The source points into the entry and copies nothing, so the entries must stay unchanged
    // until zip_close has read them.
    zip_source* source = zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kBestCompression) == 0 &&
           zip_file_set_mtime(archive, index, FixedDate(), 0) == 0 &&
           (password.empty() ||
            zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()) == 0);
}

}  // namespace

ZipReader::ZipReader(std::string bytes, const std::string& password)
    : bytes_(std::move(bytes)), archive_(nullptr, zip_discard) {
    // The archive reads straight from bytes_, which therefore must neither change nor move. It is
    // declared before archive_, and so is destroyed after it.
    zip_source* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        // The source still belongs to us when opening has failed; freeing null does nothing.
        zip_source_free(source);
        throw std::runtime_error("The file is not a zip archive");
    }
    // This only remembers the password. A wrong one shows in Read, not here.
    if (!password.empty()) zip_set_default_password(archive_.get(), password.c_str());
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        if (const char* name = zip_get_name(archive_.get(), index, 0)) names_.emplace_back(name);
    }
}

std::string ZipReader::Read(const std::string& name) const {
    const std::unique_ptr<zip_file, int (*)(zip_file*)> file(zip_fopen(archive_.get(), name.c_str(), 0),
                                                             zip_fclose);
    if (!file) Fail(name, zip_strerror(archive_.get()));
    std::string contents;
    char buffer[kStepSize];
    // Zero marks the end; a negative count enters the loop and fails there.
    while (const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer)) {
        if (count < 0) Fail(name, zip_file_strerror(file.get()));
        // Counts the bytes really unpacked, before they are added, so a false size in the archive
        // does not help it past the limit. Exactly 64 MiB still passes.
        if (contents.size() + count > kLargestEntry) Fail(name, "too large");
        contents.append(buffer, count);
    }
    return contents;
}

void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries,
              const std::string& password) {
    // If an entry fails, the archive is discarded and nothing is written to the path.
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!archive) Fail(path, "cannot be created");
    for (const ZipEntry& entry : entries) {
        if (!Add(archive.get(), entry, password)) Fail(entry.name, zip_strerror(archive.get()));
    }
    // A failed close leaves the archive allocated, so its owner still discards it.
    if (zip_close(archive.get()) != 0) Fail(path, zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // Closing freed it.
}
