/*
 * Holds an exclusive flock on the folder itself for as long as the object lives, so no lock file
 * is left behind.
 */
#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made cannot be shared either; whoever writes to it reports that.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere counts as a refusal; after any other failure the game goes on
    // without one.
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when a constructor throws.
    close(descriptor_);
    throw std::runtime_error(
        fmt::format("Quorble is already running with the saved game in {}. Close it first, or choose another "
                    "folder with --data.",
                    folder.string()));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}
