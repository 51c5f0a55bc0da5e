/*
 * Paints glyphs with cairo onto a shared page of coverage and hands them out as sprites, cached by
 * font, glyph, size and outline. Picture looks in the cache; on a miss MakePicture measures the
 * ink, Reserve finds room and Paint draws there. When the page is full, a new page and an empty
 * cache replace the old, and glyphs are painted again as they are asked for.
 */
#include "engine/text/GlyphAtlas.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/graphics/Page.h"
#include "engine/text/Fonts.h"

namespace {

// In rising order, as SizeFor's binary search needs, and each below 256, as Picture's key needs.
constexpr std::array kSizes{12, 16, 22, 30, 40, 52, 68, 88, 116, 152, 200};
/// Small letters fall between pixels, and stay crisp only when painted a little larger than they are shown.
constexpr float kExtraPixels = 4;
constexpr float kOutlineSteps = 200;
constexpr int kUsualPageSide = 1024;
constexpr int kLargestPageSide = 2048;
constexpr int64_t kFewestFramesToFill = 300;
constexpr int kMargin = 1;

/// A page of coverage values that is filled shelf by shelf.
class GlyphPage final : public Page {
public:
    explicit GlyphPage(int side)
        : side_(side), surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, side, side)) {}

    int Width() const override { return side_; }
    int Height() const override { return side_; }
    cairo_surface_t* Surface() const { return surface_.get(); }

    /// The top left corner of a free place, which counts as repainted; nothing when the page is full.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        // A glyph 20 high opens a shelf of 22, which then takes glyphs 15 to 22 high; lower ones
        // would waste too much of it.
        auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& other) {
            return other.height >= size.y && other.height <= size.y * 3 / 2 && other.used + size.x <= side_;
        });
        if (shelf == shelves_.end()) {
            const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
            const int height = size.y + size.y / 8;
            if (top + height > side_ || size.x > side_) return std::nullopt;
            shelf = shelves_.insert(shelves_.end(), {top, height, 0});
        }
        changedTop_ = std::min(changedTop_, shelf->top);
        changedBottom_ = std::max(changedBottom_, shelf->top + size.y);
        return glm::ivec2{std::exchange(shelf->used, shelf->used + size.x), shelf->top};
    }

    Pixmap Load() override {
        ForgetChanges();
        return RowsBetween(0, side_).pixels;
    }

    void LoadInBands(const std::function<void(Rows)>& take) override {
        ForgetChanges();
        for (int top = 0; top < side_; top += kRowsPerBand) take(RowsBetween(top, top + kRowsPerBand));
    }

    Rows TakeChanges() override {
        if (changedBottom_ <= changedTop_) return {};
        Rows rows = RowsBetween(changedTop_, changedBottom_);
        ForgetChanges();
        return rows;
    }

private:
    struct Shelf {
        int top, height, used;
    };

    Rows RowsBetween(int top, int bottom) const {
        cairo_surface_flush(Surface());
        Rows rows{top, Pixmap(side_, bottom - top)};
        // Takes a row to be side_ bytes long, which holds for cairo's A8 format when the side is a
        // multiple of four, as both page sides are.
        const uint8_t* coverage = cairo_image_surface_get_data(Surface()) + ptrdiff_t{top} * side_;
        for (Rgba& pixel : rows.pixels.pixels) {
            const uint8_t value = *coverage++;
            pixel = {value, value, value, value};
        }
        return rows;
    }

    void ForgetChanges() {
        // An inverted range means no change, and Reserve's min and max then take the next place as
        // it is.
        changedTop_ = side_;
        changedBottom_ = 0;
    }

    int side_;
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    std::vector<Shelf> shelves_;
    int changedTop_ = side_, changedBottom_ = 0;
};

struct Atlas {
    std::shared_ptr<GlyphPage> page = std::make_shared<GlyphPage>(kUsualPageSide);
    int64_t begunInFrame = Clock::Frame();
    std::unordered_map<uint64_t, Sprite> pictures;
};
Global<Atlas> atlas;

std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    if (const auto corner = atlas->page->Reserve(size)) return corner;
    // A page fills with glyphs that are no longer shown. Only one that fills quickly is too small.
    const bool isTooSmall =
        Clock::Frame() - std::exchange(atlas->begunInFrame, Clock::Frame()) < kFewestFramesToFill;
    atlas->pictures.clear();
    // A page begun in frame 100 and full in frame 350 lasted 250 frames, fewer than 300, so the
    // next gets the largest side; otherwise the side stays as it was.
    atlas->page = std::make_shared<GlyphPage>(isTooSmall ? kLargestPageSide : atlas->page->Width());
    return atlas->page->Reserve(size);
}

void Paint(cairo_scaled_font_t* font, const cairo_glyph_t& glyph, Vec2 origin, float scale, float outline) {
    const Owned<cairo_t, cairo_destroy> owned(cairo_create(atlas->page->Surface()));
    cairo_t* painter = owned.get();
    cairo_translate(painter, origin.x, origin.y);
    cairo_scale(painter, scale, scale);
    cairo_set_scaled_font(painter, font);
    cairo_glyph_path(painter, &glyph, 1);
    cairo_fill_preserve(painter);
    if (outline <= 0) return;
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    // Half of the stroke falls inside the glyph, hence the doubling: an outline of 0.05 gives 6.4
    // units, which at size 40 is 4 pixels, 2 of them outside.
    cairo_set_line_width(painter, 2 * outline * Fonts::kShapingSize);
    cairo_stroke(painter);
}

Sprite MakePicture(int fontId, unsigned index, float size, float outline) {
    cairo_scaled_font_t* font = Fonts::Get().ScaledFont(fontId);
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink{};
    if (font) cairo_scaled_font_glyph_extents(font, &glyph, 1, &ink);
    // A space has no ink, and a null font leaves `ink` at zero. Picture caches the empty sprite
    // too.
    if (ink.width <= 0 || ink.height <= 0) return {};

    // Pixels, y down, from the glyph's origin.
    const float scale = size / Fonts::kShapingSize;
    const float padding = outline * size + kMargin;
    // Widened to whole pixels: at size 40 the scale is 0.625, so ink from 4 to 34 with a padding
    // of 1 spans 1.5 to 22.25 and becomes 1 to 23.
    const Vec2 min = glm::floor(Vec2{ink.x_bearing, ink.y_bearing} * scale - padding);
    const Vec2 extent =
        glm::ceil(Vec2{ink.x_bearing + ink.width, ink.y_bearing + ink.height} * scale + padding) - min;
    const auto place = Reserve(extent);
    if (!place) return {};

    const Vec2 corner = *place;
    Paint(font, glyph, corner - min, scale, outline);
    // Read after Reserve, which may have replaced the page. Since y runs down the page, the lower
    // left corner below has the greater y.
    const auto side = static_cast<float>(atlas->page->Width());
    return Sprite(Sprite::Cut{.name = "glyph",
                              .page = atlas->page,
                              .lowerLeft = (corner + Vec2{0, extent.y}) / side,
                              .upperRight = (corner + Vec2{extent.x, 0}) / side,
                              .size = extent,
                              .pivot = Vec2{-min.x, min.y + extent.y} / extent});
}

}  // namespace

int GlyphAtlas::SizeFor(float screenPixels) {
    // 18 screen pixels become 22 and get 22; 20 become 24 and get 30. The cap at 1e4 keeps a huge
    // value within the range of int.
    const auto size =
        std::ranges::lower_bound(kSizes, static_cast<int>(std::min(screenPixels + kExtraPixels, 1e4f)));
    return size == kSizes.end() ? kSizes.back() : *size;
}

// The reference holds until a later call starts a new page and empties the cache, so copy the
// sprite to keep it longer.
const Sprite& GlyphAtlas::Picture(int font, unsigned glyph, int size, float outline) {
    const auto steps = static_cast<uint64_t>(std::lround(Clamp01(outline) * kOutlineSteps));
    // From the top: 16 bits of font, 8 of outline steps, which reach 200 at most, 8 of size and 32
    // of glyph.
    const uint64_t key = uint64_t(font) << 48 | steps << 40 | uint64_t(size) << 32 | glyph;
    if (const auto found = atlas->pictures.find(key); found != atlas->pictures.end()) return found->second;
    // Made before the map is written to, since Reserve may clear it. The rounded outline is
    // painted, so that 0.0512 and 0.05, which share a key, look alike.
    Sprite picture =
        MakePicture(font, glyph, static_cast<float>(size), static_cast<float>(steps) / kOutlineSteps);
    return atlas->pictures[key] = std::move(picture);
}
