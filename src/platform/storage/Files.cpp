/*
 * Reads and writes whole files, and judges names and paths that come from outside. A write goes to
 * a draft beside the target, which is then renamed over it, so a reader finds either the old
 * contents or the new. The two path checks look at the text alone and never touch the disk.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

// write may take only part of the contents, or be interrupted by a signal before it takes any;
// both just lead to another round.
bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string Files::Read(const fs::path& path) {
    if (auto contents = ReadFile(path)) return std::move(*contents);
    throw std::runtime_error(path.string() + " cannot be read");
}

namespace {
constexpr mode_t kReadableByAll = 0644;
constexpr mode_t kReadableByOwner = 0600;
}  // namespace

void Files::WriteAtomically(const fs::path& path, std::string_view contents, Readers readers,
                            bool mustReachDisk) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft is in the target's own folder because rename replaces a file in one step only
    // within one file system.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.string());

    // mkostemp creates the draft for its owner alone; fchmod sets the final mode regardless of the
    // umask, before any contents are written.
    fchmod(descriptor, readers == Readers::OwnerOnly ? kReadableByOwner : kReadableByAll);
    // The order matters: the contents reach the disk before the new name does, and any failure
    // skips the rename, leaving the old file untouched.
    const bool isDone = WriteAll(descriptor, contents) && (!mustReachDisk || fsync(descriptor) == 0) &&
                        rename(draft.c_str(), path.c_str()) == 0;
    // Saved at once, since close and unlink may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (isDone) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), path.string());
}

bool Files::MakeOwnerOnly(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, kReadableByOwner);
    // The mode given to open counts only for a file that it creates; this also narrows one that
    // already exists.
    const bool isDone = descriptor >= 0 && fchmod(descriptor, kReadableByOwner) == 0;
    if (descriptor >= 0) close(descriptor);
    return isDone;
}

fs::path Files::UnusedName(const fs::path& path) {
    std::error_code ignored;
    fs::path name = path;
    for (int number = 2; fs::exists(name, ignored); ++number)
        name = fmt::format("{}-{}", path.string(), number);
    return name;
}

bool Files::IsPlainName(std::string_view name) {
    const auto isForbidden = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool Files::StaysInside(const fs::path& relativePath) {
    // Resolves the dots first: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused.
    const fs::path plain = relativePath.lexically_normal();
    return !plain.empty() && plain.is_relative() && *plain.begin() != ".." &&
           relativePath.native().find('\0') == std::string::npos;
}
