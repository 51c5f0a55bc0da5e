/*
 * Turns a text or a term into glyph sprites through caches that are checked at each use. Text
 * translates again once the language's revision has moved on, and Layout lays out anew once the
 * text, the style or the box no longer match. The layout works in art pixels, and LayoutToLocal
 * leads back to the object's units. Draw then lays up to three coats over the same glyphs: shadow,
 * outline, letters.
 */
#include "engine/text/Label.h"

#include "engine/data/Description.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

REGISTER_COMPONENT(Label);

namespace {

/// A text that is smaller than this on the screen is not drawn.
constexpr float kFewestScreenPixels = 1;

const TextLayout& Refresh(std::shared_ptr<const TextLayout>& layout, const std::string& text,
                          const TextStyle& style, Vec2 box) {
    if (!layout || !layout->Answers(text, style, box))
        layout = std::make_shared<TextLayout>(text, style, box);
    return *layout;
}

/// One coat of paint over all the glyphs: the shadow, the outline or the letters themselves.
struct Coat {
    Color color;
    /// As fractions of the font size.
    float outline = 0, drop = 0;
    bool takesMarkupColors = false;
};

void Paint(DrawList& list, const TextLayout& layout, const Affine& toWorld, int size, const Coat& coat) {
    // Pictures are painted at `size` but laid out at the layout's font size: 30 over 60 halves
    // them.
    const Vec2 scale{layout.FontSize() / static_cast<float>(size)};
    const Vec2 drop{0, -coat.drop * layout.FontSize()};
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!glyph.index) continue;
        const Affine glyphToWorld = toWorld * Affine::From(glyph.origin + drop, 0, scale);
        // A generous square, two sizes to each side of the origin. It is tested before Picture is
        // called, so that glyphs out of sight take no room on the page.
        const auto reach = static_cast<float>(4 * size);
        if (!list.IsInSight(glyphToWorld.Apply(Rect::Around(Vec2{0}, Vec2{reach})))) continue;
        const bool isColored = coat.takesMarkupColors && glyph.color;
        list.AddSprite(GlyphAtlas::Picture(glyph.font, *glyph.index, size, coat.outline), glyphToWorld,
                       isColored ? glyph.color->WithAlpha(glyph.color->a * coat.color.a) : coat.color);
    }
}

}  // namespace

const std::string& Label::Text() const {
    // Revisions are never 0, so the 0 left by SetTermWith forces a translation at the first call.
    if (!term_.empty() && translatedAt_ != Localization::Revision()) {
        text_ = Localization::TranslateWith(term_, arguments_);
        translatedAt_ = Localization::Revision();
    }
    return text_;
}

void Label::SetText(std::string text) {
    // This must come first, as it empties `text_`. Without a term, Text leaves the new text alone.
    SetTermWith({}, {});
    text_ = std::move(text);
}

void Label::SetTermWith(std::string term, std::vector<std::string> arguments) {
    term_ = std::move(term);
    arguments_ = std::move(arguments);
    text_.clear();
    translatedAt_ = 0;
}

float Label::OutlinePixels() const {
    // Taken from the full font size, not the fitted one, since the box must be known before the
    // text can be fitted. A width of 0.1 at size 50 gives 5.
    return outline.a > 0 ? outlineWidth * style.fontSize : 0;
}

// In art pixels: its rectangle, less the room for the outline at either side.
Rect Label::TextBox(float unitsPerPixel) const {
    const Rect rect = Object().LocalRect();
    // A side of 0 stays 0, and so sets no limit. With an outline of 5, a width of 200 leaves 190,
    // while a width of 8 falls back to its eighth, 1, instead of -2.
    const Vec2 size = glm::max(rect.Size() / unitsPerPixel, Vec2{0});
    return Rect::Around(rect.Center() / unitsPerPixel,
                        {std::max(size.x - 2 * OutlinePixels(), size.x / 8), size.y});
}

const TextLayout& Label::Layout(float unitsPerPixel) const {
    return Refresh(layout_, DrawnText(), style, TextBox(unitsPerPixel).Size());
}

Affine Label::LayoutToLocal(float unitsPerPixel) const {
    return Affine::From(TextBox(unitsPerPixel).Min() * unitsPerPixel, 0, Vec2{unitsPerPixel});
}

std::vector<Rect> Label::ToLocal(std::vector<Rect> rects) const {
    const Affine toLocal = LayoutToLocal(UnitsPerPixel());
    for (Rect& rect : rects) rect = toLocal.Apply(rect);
    return rects;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    if (DrawnText().empty()) return Vec2{0};
    TextStyle unshrunk = style;
    unshrunk.shrink = false;
    const float unit = UnitsPerPixel();
    const float margins = 2 * OutlinePixels();
    // At 2 units per pixel and an outline of 5, a `maxWidth` of 200 wraps at 90 pixels. The floor
    // of 1 keeps a narrow limit from reaching 0, which would lift it.
    const float width = maxWidth > 0 ? std::max(maxWidth / unit - margins, 1.0f) : 0;
    return (Refresh(preferredLayout_, DrawnText(), unshrunk, {width, 0}).Bounds().Size() + Vec2{margins, 0}) *
           unit;
}

float Label::FittedFontSize() const {
    return Layout(UnitsPerPixel()).FontSize();
}

std::vector<Rect> Label::RangeRects(size_t begin, size_t end) const {
    return ToLocal(Layout(UnitsPerPixel()).RangeRects(begin, end));
}

std::vector<Rect> Label::PlaceholderRects() const {
    return ToLocal(Layout(UnitsPerPixel()).BlankRects());
}

Rect Label::LocalBounds() const {
    const Rect rect = Object().LocalRect();
    return rect.width > 0 && rect.height > 0 ? rect : ToLocal({Layout(UnitsPerPixel()).Bounds()}).front();
}

void Label::Draw(DrawList& list) {
    const Vec2 box = Object().Size();
    // Only a text that shrinks into a box with two real sides is judged by that box; others may
    // stick out, and are left to the test of each glyph in Paint. This comes before Layout, to
    // spare hidden labels the work.
    if (style.shrink && box.x > 0 && box.y > 0 && !list.IsInSight(Object().WorldRect())) return;

    const TextLayout& layout = Layout(list.pen.unitsPerPixel);
    const Affine toWorld = Object().LocalToWorld() * LayoutToLocal(list.pen.unitsPerPixel);
    const float stretch = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    const float screenPixels = layout.FontSize() * stretch * list.Density();
    // Written as a negation so that NaN is turned away too.
    if (!(screenPixels >= kFewestScreenPixels)) return;
    const int size = GlyphAtlas::SizeFor(screenPixels);

    if (outline.a > 0) {
        // The coats overlap, so those beneath fade faster, lest they show through the letters.
        const float fade = Clamp01(color.a * list.pen.opacity);
        // With `color.a` at 0.5 and a pen opacity of 1, an opaque outline gets 0.5 * 0.5 * 0.5 =
        // 0.125.
        const Color edge = outline.WithAlpha(outline.a * color.a * fade * fade);
        if (shadow != 0) Paint(list, layout, toWorld, size, {edge, outlineWidth, shadow});
        if (outlineWidth > 0) Paint(list, layout, toWorld, size, {edge, outlineWidth});
    }
    Paint(list, layout, toWorld, size, {.color = color, .takesMarkupColors = true});
}

void Label::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("text", text_);
    d.Field("term", term_);
    d.Field("arguments", arguments_);
    d.Field("font", style.font);
    d.Field("fontSize", style.fontSize);
    d.Field("align", style.align);
    d.Field("verticalAlign", style.verticalAlign);
    d.Field("wrap", style.wrap);
    d.Field("shrink", style.shrink);
    d.Field("lineSpacing", style.lineSpacing);
    d.Field("markup", style.markup);
    d.Field("outline", outline);
    d.Field("outlineWidth", outlineWidth);
    d.Field("shadow", shadow);
}
