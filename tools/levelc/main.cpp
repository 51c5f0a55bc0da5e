/*
 * Compiles each ".level" map of a folder, and of its "Special" subfolder, to a JSON file named by
 * the level's number. CompileFolder empties its output folder before it starts, so levels whose
 * maps are gone do not linger. A LevelMap::Error from one map is printed and counted while the
 * others still compile; any other exception ends the run in main. The exit code tells bad
 * arguments (2) from failures (1).
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "levelc/LevelMap.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSpecialStageOffset = 100000;

/// Level 0 is the developers' test level, which only developer mode opens; a special stage has no such level.
int NumberInName(const fs::path& map, int least) {
    const std::string name = map.stem().string();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Text after the digits is ignored: "12-ice" and "012" both give 12. "-3" parses too, but
    // falls below `least`; a number too large for an int sets `error`.
    if (error != std::errc{} || end == name.data() || number < least)
        throw LevelMap::Error(map.string() + ": a map's name must start with its level's number");
    return number;
}

void CompileFile(const fs::path& map, int number, const fs::path& output) {
    std::ifstream source(map);
    const std::string text(std::istreambuf_iterator<char>(source), {});
    const std::string level = LevelMap::Compile(text, {map.string(), number, true});
    const fs::path file = output / fmt::format("{}.json", number);
    // Flushing before the test makes a failed write show in the stream's state, not go unnoticed
    // in the destructor.
    if (!(std::ofstream(file) << level << std::flush)) throw LevelMap::Error("Cannot write " + file.string());
}

/// Reports every map that is wrong, and tells how many were.
int CompileFolder(const fs::path& maps, int numberOffset, const fs::path& output) {
    fs::remove_all(output);
    fs::create_directories(output);
    if (!fs::exists(maps)) return 0;
    int failures = 0;
    std::set<int> numbers;
    // A directory iterator has no fixed order. The set sorts the paths, so of two maps with one
    // number the same one is refused on each run.
    for (const fs::path& map : std::set<fs::path>(fs::directory_iterator(maps), {})) {
        if (map.extension() != ".level") continue;
        try {
            // Special/7.level becomes 100007.
            const int number = numberOffset + NumberInName(map, numberOffset == 0 ? 0 : 1);
            if (!numbers.insert(number).second)
                throw LevelMap::Error(map.string() + ": another map has this number");
            CompileFile(map, number, output);
        } catch (const LevelMap::Error& error) {
            fmt::print(stderr, "{}\n", error.what());
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3 || !fs::is_directory(arguments[1])) {
        fmt::print(stderr, "Usage: levelc FOLDER_OF_MAPS BAKED_FOLDER\n");
        return 2;
    }
    const fs::path maps = arguments[1];
    const fs::path baked = arguments[2];
    const int failures = CompileFolder(maps, 0, baked / "JsnLevels") +
                         CompileFolder(maps / "Special", kSpecialStageOffset, baked / "etc/JsnEventLevels");
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
