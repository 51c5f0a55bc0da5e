/*
 * Keeps three folders, set together by UseHome or UseRoot. A question asked before either makes a
 * temporary root; an empty data path is the sign that nothing was chosen.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/core/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

struct Places {
    fs::path data;
    fs::path cache;
    fs::path config;
    std::optional<TemporaryFolder> temporary;
};
Global<Places> places;

const Places& ChosenPlaces() {
    if (places->data.empty()) Folders::UseRoot(places->temporary.emplace().Path());
    return *places;
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    constexpr const char* kGameFolder = "quorble";
    // Only an absolute path counts, as the XDG standard asks; a relative or empty one falls back
    // to HOME.
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return fs::path(folder) / kGameFolder;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("HOME is not set. Choose a folder for the saved game with --data.");
    return fs::path(home) / belowHome / kGameFolder;
}

}  // namespace

void Folders::UseHome() {
    places->data = XdgFolder("XDG_DATA_HOME", ".local/share");
    places->cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    places->config = XdgFolder("XDG_CONFIG_HOME", ".config");
}

void Folders::UseRoot(const fs::path& root) {
    // Made absolute, so that a later change of the working directory does not move the save.
    places->data = places->config = fs::absolute(root);
    places->cache = places->data / "cache";
}

fs::path Folders::Data() {
    return ChosenPlaces().data;
}

fs::path Folders::Cache() {
    return ChosenPlaces().cache;
}

fs::path Folders::Config() {
    return ChosenPlaces().config;
}
