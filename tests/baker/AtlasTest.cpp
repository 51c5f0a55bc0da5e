/*
 * Bakes small SVG sheets in a temporary directory and checks the atlas description, the decoded
 * pages and the complaints about faulty input. Tests put sheets under art with Write, then call
 * Bake, which has the atlas written to out and returns its parsed JSON. The page names in that
 * JSON are what LoadPage opens.
 */
#include <cstdlib>
#include <fstream>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "baker/sprites/Atlas.h"
#include "baker/sprites/Packer.h"
#include "baker/sprites/Sheet.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

class AtlasBaking : public testing::Test {
protected:
    AtlasBaking() {
        std::string pattern = fs::temp_directory_path() / "baker-XXXXXX";
        root_ = mkdtemp(pattern.data());
        fs::create_directory(root_ / "art");
    }
    ~AtlasBaking() override { fs::remove_all(root_); }

    void Write(const std::string& file, const std::string& body) {
        std::ofstream(root_ / file) << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << body << "</svg>";
    }

    json Bake() {
        baker::BakeAtlas(root_ / "art", root_ / "out/art.json");
        return json::parse(std::ifstream(root_ / "out/art.json"));
    }

    baker::Bitmap LoadPage(const std::string& name) {
        SDL_Surface* surface = IMG_Load((root_ / "out" / name).c_str());
        if (!surface) throw std::runtime_error(SDL_GetError());
        baker::Bitmap page(surface->w, surface->h);
        // Whatever layout the image loader chose becomes ARGB, so pixels compare as plain numbers.
        // Source rows may be padded, hence the surface's own pitch.
        SDL_ConvertPixels(page.width, page.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, page.pixels.data(), page.width * sizeof(uint32_t));
        SDL_FreeSurface(surface);
        return page;
    }

    fs::path root_;
};

TEST_F(AtlasBaking, SpritesAreScaledPremultipliedExtrudedAndKeptApart) {
    Write("palette.svg", R"(<defs><rect id="veil" width="40" height="20" fill="red" opacity=".5"/></defs>)");
    Write("art/a.svg", R"(<xi:include href="../palette.svg"/>
        <rect width="999" height="999" fill="blue"/>
        <svg id="a" x="50" y="70" width="40" height="20" data-scale="0.5" data-pivot="0 1" data-border="1 2 3 4">
          <use href="#veil"/></svg>)");
    const json atlas = Bake();
    // Half of 40 by 20 is 20 by 10, while size keeps the unscaled values. A margin of 2 on every
    // side gives the position 2,2 and a page of 24 by 14.
    EXPECT_EQ(atlas["sprites"]["a"],
              R"({"page":0,"rect":[2,2,20,10],"size":[40,20],"pivot":[0,1],"border":[1,2,3,4]})"_json);
    const baker::Bitmap page = LoadPage(atlas["pages"][0]);
    // Half-transparent red is 0x80800000 when premultiplied, not 0x80FF0000. Finding it in every
    // pixel shows that the margin repeats the sprite's edge and that the blue square outside the
    // sprite is not drawn.
    EXPECT_THAT(page.pixels, testing::AllOf(testing::SizeIs(24 * 14), testing::Each(0x80800000)));
}

TEST_F(AtlasBaking, PagesDecodeToExactlyWhatWasDrawn) {
    // Side by side, two sprites of 1100 pixels need 2200, more than the 2044 that a faulty sheet
    // is told of below, so each takes a page of its own.
    Write("art/a.svg", R"svg(
        <radialGradient id="g"><stop stop-color="gold"/><stop offset="1" stop-color="navy"/></radialGradient>
        <svg id="a" width="1100" height="1100"><circle cx="500" cy="500" r="400" fill="url(#g)"/></svg>
        <svg id="b" width="1100" height="1100"><circle cx="50" cy="50" r="20" fill="url(#g)"/></svg>)svg");
    const json atlas = Bake();
    const baker::Packing drawn = baker::Pack(baker::RenderSprites(root_ / "art"));
    ASSERT_EQ(atlas["pages"].size(), 2u);
    for (const int page : {0, 1})
        EXPECT_TRUE(LoadPage(atlas["pages"][page]).pixels == drawn.pages[page].pixels);
}

TEST_F(AtlasBaking, FaultySheetsAreNamed) {
    Write("art/a.svg", R"(<svg id="taken" width="4" height="4"/>)");
    // Borders of 3 and 3 add up to 6, more than the sprite's 4 pixels. In the unclosed case the
    // end tag that Write adds closes the inner svg and leaves the outer one open.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg id="taken" width="4" height="4"/>)", "already in"},
        {R"(<g id="b"/><svg id="b" width="4" height="4"/>)", "used twice"},
        {R"(<svg id="b" width="4" height="4"><use href="#gone"/></svg>)", "\"gone\""},
        {R"(<svg id="b" width="4000" height="4"/>)", "2044 pixels"},
        {R"(<svg id="b" width="4" height="4" data-border="1 2"/>)", "4 number"},
        {R"(<svg id="b" width="4" height="4" data-border="3 0 3 0"/>)", "larger than"},
        {R"(<svg width="4" height="4"/>)", "no id"},
        {R"(<svg id="b">)", "line 1"},
        {"", "no top-level"},
    };
    for (const auto& [body, complaint] : cases) {
        // Replaces the previous case's sheet, so one fault is present at a time, while a.svg stays
        // to hold the id "taken".
        Write("art/b.svg", body);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(
                                         testing::AllOf(HasSubstr("b.svg"), HasSubstr(complaint))));
    }
}

}  // namespace
