/*
 * Bakes sprites into QOI pages and a JSON index that tells where each one lies. Rendering and
 * packing are done before the first write, so a sheet that fails leaves earlier output as it was.
 */
#include "baker/sprites/Atlas.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "baker/sprites/Packer.h"
#include "baker/sprites/Qoi.h"
#include "baker/sprites/Sheet.h"

namespace baker {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush is part of the test, because a failure to write buffered bytes would otherwise
    // pass unnoticed when the stream closes.
    if (!(stream << bytes).flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// The rect is in page pixels and the size in the sheet's units: a 50x20 sprite at scale 2 has a
// rect of 100x40.
nlohmann::json Describe(const Sprite& sprite, const Placement& at) {
    return {{"page", at.page},
            {"rect", {at.x, at.y, sprite.bitmap.width, sprite.bitmap.height}},
            {"size", sprite.size},
            {"pivot", sprite.pivot},
            {"border", sprite.border}};
}

}  // namespace

void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& index) {
    const std::vector<Sprite> sprites = RenderSprites(folder);
    const Packing packing = Pack(sprites);
    // A bare file name has no parent path; made absolute first, it yields the working directory.
    const auto output = std::filesystem::absolute(index).parent_path();
    std::filesystem::create_directories(output);

    nlohmann::json atlas{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (size_t page = 0; page < packing.pages.size(); ++page) {
        const std::string name = fmt::format("{}-{}.qoi", index.stem().string(), page);
        WriteFile(output / name, EncodeQoi(packing.pages[page]));
        atlas["pages"].push_back(name);
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        atlas["sprites"][sprites[i].name] = Describe(sprites[i], packing.placements[i]);
    }
    // Last, because the build takes the index as proof that the pages are there.
    WriteFile(index, atlas.dump());
}

}  // namespace baker
