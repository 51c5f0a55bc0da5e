/*
 * Finds sprites by names such as "ui/white", reading an atlas's JSON list the first time that
 * atlas is named and keeping it in a shared map. Building the list opens its pages just far enough
 * to learn their size, which the sprites' texture coordinates depend on. Pixels are decoded later,
 * through Load or LoadInBands, and the sprites share ownership of their page.
 */
#include "engine/graphics/Atlases.h"

#include <array>
#include <fstream>
#include <map>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/data/Description.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/QoiReader.h"

namespace {

const std::string kFolder = "atlases/";

class AtlasPage final : public Page {
public:
    explicit AtlasPage(const Data& name) {
        const auto file = Resources::Find(kFolder + name.AsString());
        if (!file) name.Fail("the page is missing");
        file_ = *file;

        // The header is enough for the width and height, so listing an atlas decodes no pixels. A
        // zero size is refused because ReadSprite divides by it.
        std::string header(QoiReader::kHeaderSize, '\0');
        std::ifstream(file_, std::ios::binary).read(header.data(), std::ssize(header));
        const QoiReader reader(header);
        size_ = {reader.Width(), reader.Height()};
        if (size_.x == 0 || size_.y == 0) name.Fail("the page is damaged");
    }

    Vec2 Size() const { return size_; }
    int Width() const override { return size_.x; }
    int Height() const override { return size_.y; }
    Pixmap Load() override { return Pixmap::Decode(ReadFile(file_).value_or("")); }

    void LoadInBands(const std::function<void(Rows)>& take) override {
        const std::string bytes = ReadFile(file_).value_or("");
        QoiReader reader(bytes);
        // The last band may be shorter: 100 rows in bands of 64 would come as 64 and 36.
        for (int top = 0; top < reader.Height(); top += kRowsPerBand)
            take({top, reader.NextRows(std::min(kRowsPerBand, reader.Height() - top))});
    }

private:
    std::filesystem::path file_;
    glm::ivec2 size_{0};
};

using Atlas = std::map<std::string, Sprite, std::less<>>;
Global<std::map<std::string, Atlas, std::less<>>> atlases;

Sprite ReadSprite(std::string name, const Data& entry, const std::vector<std::shared_ptr<AtlasPage>>& pages) {
    // The index must lie within the list of pages, in the order in which the JSON names them.
    const auto& page = pages[entry["page"].AsInteger(0, std::ssize(pages) - 1)];
    // The rectangle is counted from the page's top, so its lower edge has the larger y. On a page
    // of 100 by 100, x 10, y 20, width 30 and height 40 give a lower left of (0.1, 0.6) and an
    // upper right of (0.4, 0.2).
    const auto rect = entry["rect"].As<Rect>();
    const auto [left, top, right, bottom] = entry["border"].As<std::array<float, 4>>();
    return Sprite(Sprite::Cut{.name = std::move(name),
                              .page = page,
                              .lowerLeft = Vec2{rect.x, rect.y + rect.height} / page->Size(),
                              .upperRight = Vec2{rect.x + rect.width, rect.y} / page->Size(),
                              .size = entry["size"].As<Vec2>(),
                              .pivot = entry["pivot"].As<Vec2>(),
                              .border = {left, top, right, bottom}});
}

Atlas ReadAtlas(const std::string& name) {
    const std::string path = kFolder + name + ".json";
    if (!Resources::Find(path)) return {};
    const Document document = Document::Load(path);

    std::vector<std::shared_ptr<AtlasPage>> pages;
    for (const Data& page : document.Root()["pages"].Elements())
        pages.push_back(std::make_shared<AtlasPage>(page));
    Atlas atlas;
    for (const auto& [id, entry] : document.Root()["sprites"].Members()) {
        atlas.emplace(id, ReadSprite(name + "/" + std::string(id), entry, pages));
    }
    return atlas;
}

}  // namespace

Sprite Atlases::Find(std::string_view name) {
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view atlasName = name.substr(0, slash);
    auto atlas = atlases->find(atlasName);
    // An atlas without a file is stored as an empty one, so later lookups do not search for it
    // again.
    if (atlas == atlases->end()) atlas = atlases->emplace(atlasName, ReadAtlas(std::string(atlasName))).first;

    const auto sprite = atlas->second.find(name.substr(slash + 1));
    return sprite == atlas->second.end() ? Sprite() : sprite->second;
}
