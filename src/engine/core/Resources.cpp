/*
 * Looks files up in an ordered list of root folders that all the functions share. Find returns the
 * first root's match, so a file in `baked` hides one of the same path in `Resources`, and a folder
 * given to AddRoot hides both. Read goes through Find, while List merges the roots.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <set>

#include "engine/core/Global.h"

namespace fs = std::filesystem;

namespace {

struct Roots {
    std::vector<fs::path> folders{Resources::ProgramFolder() / "baked",
                                  Resources::ProgramFolder() / "Resources"};
};
Global<Roots> roots;

}  // namespace

fs::path Resources::ProgramFolder() {
    // The link leads to the running executable, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void Resources::AddRoot(fs::path folder) {
    // A folder added again moves to the front, so that a search never walks it twice.
    std::erase(roots->folders, folder);
    roots->folders.insert(roots->folders.begin(), std::move(folder));
}

std::optional<fs::path> Resources::Find(std::string_view path) {
    for (const fs::path& root : roots->folders) {
        std::error_code ignored;
        if (fs::path file = root / path; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) {
    // The set sorts the paths and drops the repeats that arise when several roots hold the same
    // file.
    std::set<std::string> paths;
    for (const fs::path& root : roots->folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != ending) continue;
            // Relative to the root, not to `folder`: "Resources/Popups/WinPopup.json" becomes
            // "Popups/WinPopup".
            paths.insert(entry.path().lexically_relative(root).replace_extension().string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A short read counts as failure, but an empty file gives an empty string.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}
