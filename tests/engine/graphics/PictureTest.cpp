/*
 * Draws scenes into an offscreen window and compares the pixels that come out with the expected
 * colours. Most tests change the scene and call ColorAt, which captures the window anew, so each
 * change shows in the next check. The rest covers pages loaded in bands, images too large to
 * decode and screenshots read back from disk.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Owned.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/data/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CutOut.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Label.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

MATCHER_P(IsAbout, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // The three differences are added up, so the limit is for all channels together. Alpha is not
    // compared.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03f;
}

/// Tests of the pixels that come out, on black.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        // The canvas is 1080 units wide, so one pixel covers 4 units. Points to be tested should
        // keep a few units away from an edge.
        Display::SetWindowSize(270, 480);
        Make<Camera>().backgroundColor = kBlack;
    }

    Image& AddImage(Color color, Vec2 size, SceneObject* parent = nullptr) {
        Image& image = Make<Image>("Image", parent ? parent : &root);
        image.color = color;
        image.Object().SetSize(size);
        return image;
    }

    /// `point` is in canvas units from the middle.
    Color ColorAt(Vec2 point) {
        const glm::ivec2 pixel =
            Camera::MainView().WorldToScreen(root.ToWorld(point)) + Display::ViewInWindow().Min();
        return Texture(window.Capture()).GetPixel(pixel.x, pixel.y);
    }

    Window window{{.isOffscreen = true}};
    SceneObject& root = Make<Canvas>().Object();
};

TEST_F(PictureTest, BlendsFadesAndMasks) {
    AddImage(kRed, {800, 800});
    // The mask's own image is clear, so it shapes what is inside it without adding a colour.
    SceneObject& group = AddImage(kClear, {200, 200}).Object();
    group.AddComponent<Mask>();
    group.AddComponent<OpacityGroup>().alpha = 0.5f;
    Image& top = AddImage(kGreen, {600, 600}, &group);
    top.Object().SetLocalRotation(30);

    // Half of green over red. The next point is past the mask's edge at 100 and stays plain red.
    EXPECT_THAT(ColorAt({90, 90}), IsAbout(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(ColorAt({110, 90}), IsAbout(kRed));
    top.blend = Blend::Additive;
    // Adding keeps the red whole and puts half of green on top.
    EXPECT_THAT(ColorAt({0, 0}), IsAbout(Color{1, 0.5f, 0}));
}

TEST_F(PictureTest, FillsGrowFromTheirOwnSide) {
    struct Case {
        ImageFill fill;
        float amount;
        Vec2 shown, hidden;
    };
    // The image reaches 200 each way, so a quarter from the left ends at -100, between -110 and
    // -90. Round fills start at the top: an eighth covers 45 degrees, which takes in (80, 120) at
    // about 34 but not (120, 80) at about 56.
    const Case cases[] = {
        {ImageFill::FromLeft, 0.25f, {-110, 0}, {-90, 0}},
        {ImageFill::FromRight, 0.25f, {110, 0}, {90, 0}},
        {ImageFill::FromTop, 0.25f, {0, 110}, {0, 90}},
        {ImageFill::FromBottom, 0.25f, {0, -110}, {0, -90}},
        {ImageFill::Clockwise, 0.125f, {80, 120}, {120, 80}},
        {ImageFill::Clockwise, 0.75f, {-100, -20}, {-100, 20}},
        {ImageFill::Anticlockwise, 0.25f, {-100, 20}, {20, 100}},
    };
    Image& image = AddImage(kRed, {400, 400});
    for (const Case& each : cases) {
        image.fill = each.fill;
        image.fillAmount = each.amount;
        EXPECT_THAT(ColorAt(each.shown), IsAbout(kRed)) << int(each.fill);
        EXPECT_THAT(ColorAt(each.hidden), IsAbout(kBlack)) << int(each.fill);
    }
}

TEST_F(PictureTest, ABorderKeepsItsWidthAndAChangedTextureShows) {
    const auto texture = std::make_shared<Texture>(120, 120);
    const auto paintLeft = [&](Color left) {
        // Paints the left 40 of 120 columns, which lie within the border of 50.
        for (int i = 0; i < 120 * 120; ++i) texture->SetPixel(i % 120, i / 120, i % 120 < 40 ? left : kWhite);
    };
    paintLeft(kRed);
    Image& image = AddImage(kWhite, {800, 200});
    image.sprite = Sprite::FromTexture(texture, Vec2{0.5f}, {50, 50, 50, 50});
    // The border stays 50 wide, from -400 to -350, with paint up to -360. If the whole picture
    // were stretched, the paint would reach about -133 and the next check would fail.
    EXPECT_THAT(ColorAt({-370, 0}), IsAbout(kRed));
    EXPECT_THAT(ColorAt({-350, 0}), IsAbout(kWhite));

    // The texture has already been drawn once, so the new pixels show only if the change is
    // noticed.
    paintLeft(kGreen);
    image.flipX = true;
    EXPECT_THAT(ColorAt({370, 0}), IsAbout(kGreen));

    image.Object().SetSize({800, 50});
    // Two borders of 50 do not fit into a height of 50, so they shrink to 25. The painted part
    // shrinks from 40 to 20 and covers 380 to 400.
    EXPECT_THAT(ColorAt({390, 0}), IsAbout(kGreen));
    EXPECT_THAT(ColorAt({370, 0}), IsAbout(kWhite)) << "the border shrinks with a rectangle too low for it";
}

TEST_F(PictureTest, ACutOutDimsAllButItsHole) {
    AddImage(kWhite, {1000, 1000});
    CutOut& sheet = Make<CutOut>("Sheet", &root);
    sheet.color = kBlack.WithAlpha(0.5f);
    sheet.Object().SetSize(root.Size());
    Make<CutOutHole>("Hole", &sheet.Object()).Object().SetSize({400, 400});

    // The hole is round with a radius of 200. The point (190, 190) is inside its rectangle but
    // about 269 from the middle, so it is dimmed.
    EXPECT_THAT(ColorAt({0, 140}), IsAbout(kWhite));
    for (const Vec2 point : {Vec2{190, 190}, {0, 400}, {-400, 0}})
        EXPECT_THAT(ColorAt(point), IsAbout(kWhite * 0.5f));
}

TEST_F(PictureTest, AWideWindowKeepsTheSceneOutOfItsBars) {
    AddImage(kGreen, {9000, 9000});
    Display::SetWindowSize(800, 480);
    // The view ends at 540 units, so 530 is just inside it and 700 is in the bar, which the huge
    // image would cover if it were not clipped.
    EXPECT_THAT(ColorAt({530, 0}), IsAbout(kGreen));
    EXPECT_THAT(ColorAt({700, 0}), testing::Not(testing::AnyOf(IsAbout(kGreen), IsAbout(kBlack))));
}

TEST_F(PictureTest, TextStillShowsWhenItsAtlasOverflows) {
    Label& label = Make<Label>("Label", &root);
    label.style.fontSize = 900;
    label.outline = kRed;
    for (const char* text :
         {"A", "BCD", "EFG", "HJK", "LMN", "OPQ", "RST", "UVW", "XYZ", "abd", "efg", "hjk", "I"}) {
        // Other letters at this size, with a wider outline each round, keep asking the atlas for
        // room. They are drawn each time so that the overflow really happens before the last text.
        label.SetText(text);
        label.outlineWidth += 0.005f;
        window.Draw();
    }
    // The last text is "I", whose stem covers the middle and has its outline at 130.
    EXPECT_THAT(ColorAt({0, 0}), IsAbout(kWhite));
    EXPECT_THAT(ColorAt({130, 0}), IsAbout(kRed));
}

TEST_F(PictureTest, TheSoftwareRendererDrawsLargeShapesAndLeavesNoSeams) {
    // SDL reads this hint when it creates a renderer, so it is set before the first capture. The
    // reset keeps it from later tests.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    AddImage(kGreen, {9000, 9000}).Object().SetLocalRotation(30);
    EXPECT_THAT(ColorAt({500, 900}), IsAbout(kGreen));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);

    // The strips meet at y = 0 with green behind them, so a gap between them would show as green.
    for (const float y : {-12.5f, 12.5f}) AddImage(kRed, {800, 25}).Object().SetLocalPosition({0, y});
    for (const float y : {-4.0f, 0.0f, 4.0f}) EXPECT_THAT(ColorAt({0, y}), IsAbout(kRed));
}

TEST_F(PictureTest, APageLoadedInBandsIsThePageLoadedWhole) {
    Page& page = *Sprite("ui/star").GetCut().page;
    std::vector<Rgba> joined;
    page.LoadInBands([&](const Page::Rows& band) {
        // Each band must start at the row where the last one ended, which rules out gaps, overlaps
        // and bands out of order.
        EXPECT_EQ(band.top * page.Width(), std::ssize(joined));
        joined.insert(joined.end(), band.pixels.pixels.begin(), band.pixels.pixels.end());
    });
    EXPECT_TRUE(joined == page.Load().pixels);
}

/// A JPEG of an image of that size, as a camera might write it.
std::string Jpeg(int width, int height) {
    // The memory stream cannot grow, so this megabyte has to hold the whole file. It is cut to the
    // written size below.
    std::string bytes(size_t{1} << 20, '\0');
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB24));
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open, because its position is still needed as the length of the file.
    EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), stream, 0, 90), 0);
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return bytes;
}

TEST_F(PictureTest, AnImageTooLargeForATextureIsRefusedBeforeItIsDecoded) {
    // A side of 8192 is the longest allowed; one more in either direction is refused, for PNG and
    // JPEG alike.
    for (const auto& [width, height] : {std::pair{8192, 2}, {8193, 2}, {2, 8193}}) {
        const bool fits = width <= 8192 && height <= 8192;
        for (const std::string& file : {Texture(width, height).EncodePng(), Jpeg(width, height)}) {
            const auto texture = Texture::Decode(file);
            EXPECT_EQ(texture != nullptr, fits) << width << "x" << height << " " << file.substr(1, 3);
        }
    }
}

TEST_F(PictureTest, AScreenshotReadsBackAsWhatWasDrawn) {
    Template("Drawing/Scripts").Instantiate();
    const TemporaryFolder folder;
    window.Screenshot(folder.Path() / "popup.png");
    const std::string png = ReadFile(folder.Path() / "popup.png").value();
    // PNG loses nothing, so the pixels can be compared exactly.
    EXPECT_TRUE(Texture::Decode(png)->GetPixels() == Texture(window.Capture()).GetPixels());

    // A file cut short gives null and not a half-filled picture.
    EXPECT_EQ(Texture::Decode(png.substr(0, png.size() / 2)), nullptr);
    EXPECT_EQ(Texture::Decode(""), nullptr);
    EXPECT_THROW(window.Screenshot(folder.Path() / "no" / "such.png"), std::runtime_error);
}

}  // namespace
