#pragma once

#include <filesystem>

/// Keeps other running games out of a folder. The system lets go of it when the process ends, however it
/// ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when someone else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};
