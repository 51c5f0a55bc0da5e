/*
 * Shapes and breaks a text with Pango, and gives its glyphs with their places. All of it happens
 * at kShapingSize, whatever the style's font size, so sizes from the mark-up are rescaled to
 * match. The constructor turns spans into Pango attributes, Break cuts the lines and measures
 * them, and Glyphs walks those lines, so Break has to come before Glyphs. Pango counts y
 * downwards, but the glyphs are placed with y upwards from the foot of the text.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/Localization.h"

namespace {

using Tag = Markup::Tag;

// The fallback fonts ask for far taller lines than their letters need, so lines are measured here: capitals
// sit in the middle, and a line grows only for ink that reaches further.
constexpr float kAscent = 0.96f * Fonts::kShapingSize;
constexpr float kDescent = 0.25f * Fonts::kShapingSize;
// In Pango's units, 1024 to one of ours, this is 1,024,000,000, which still fits into an int.
constexpr float kWidestLine = 1e6f;

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float length) {
    // Rounded up, so that rounding never makes a line too narrow for a text that just fits.
    return static_cast<int>(std::ceil(std::min(length, kWidestLine) * PANGO_SCALE));
}

/// Pango would break Korean between any two syllables, but it reads better broken at its spaces.
void KeepWordsWhole(const std::string& text, PangoAttrList* attributes) {
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        // The separators stay outside the ranges, so lines can still break there. Two words of two
        // syllables, at three bytes each, give the ranges 0 to 6 and 7 to 13.
        end = std::min(text.find_first_of(" \n", begin), text.size());
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = static_cast<guint>(begin);
        whole->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, whole);
    }
}

}  // namespace

Paragraph::Paragraph(const std::string& text, const TextStyle& style)
    : style_(style), markup_(Markup::Parse(text, style.markup)), layout_(Fonts::Get().NewLayout()) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const Markup::Span& span : markup_.spans) {
        PangoAttribute* attribute = AttributeOf(span);
        if (!attribute) continue;
        attribute->start_index = static_cast<guint>(span.begin);
        attribute->end_index = static_cast<guint>(span.end);
        // The list takes over the attribute, which is therefore not freed here.
        pango_attr_list_insert(attributes.get(), attribute);
    }
    if (Localization::CurrentCode() == "ko") KeepWordsWhole(markup_.plain, attributes.get());
    pango_layout_set_attributes(layout_.get(), attributes.get());
    pango_layout_set_font_description(layout_.get(), Fonts::Get().Describe(style.font).get());
    // A text that may shrink does so sooner than break a word.
    pango_layout_set_wrap(layout_.get(), style.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout_.get(), markup_.plain.data(), static_cast<int>(markup_.plain.size()));
}

PangoAttribute* Paragraph::AttributeOf(const Markup::Span& span) const {
    // In a style of size 40, a span of size 60 becomes 1.5 times the shaping size.
    const Vec2 size = span.size * (Fonts::kShapingSize / style_.fontSize);
    switch (span.tag) {
        case Tag::Bold: {
            const auto heavier = Fonts::Get().Describe(Typeface::Title);
            // With its size left in, the description would set the size as well as the face, and
            // so compete with a size tag.
            pango_font_description_unset_fields(heavier.get(), PANGO_FONT_MASK_SIZE);
            return pango_attr_font_desc_new(heavier.get());
        }
        case Tag::Italic: return pango_attr_style_new(PANGO_STYLE_ITALIC);
        case Tag::Size: return pango_attr_size_new_absolute(ToPango(size.y));
        case Tag::Blank: {
            // Puts the middle of the blank at the middle of a plain line, (kAscent - kDescent) / 2
            // above the baseline. A blank as high as the shaping size reaches 0.855 of it above
            // the baseline and 0.145 below. AddRun centres the cell on the same height.
            const PangoRectangle box{0, -ToPango((size.y + kAscent - kDescent) / 2), ToPango(size.x),
                                     ToPango(size.y)};
            return pango_attr_shape_new(&box, &box);
        }
        // Colour has no bearing on shaping; AddRun looks it up for each glyph.
        case Tag::Color: break;
    }
    return nullptr;
}

Vec2 Paragraph::Break(float width) {
    pango_layout_set_width(layout_.get(), width > 0 ? ToPango(width) : -1);
    lines_.clear();
    size_ = Vec2{0};
    float top = 0;
    // The lines belong to the layout, and `lines_` merely points at them, so it is refilled
    // whenever the width is set.
    for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
        auto* shaped = static_cast<PangoLayoutLine*>(node->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(shaped, &ink, &logical);
        const Line line{shaped, FromPango(logical.width), std::max(kAscent, FromPango(-ink.y)),
                        std::max(kDescent, FromPango(ink.y + ink.height)), top};
        lines_.push_back(line);
        size_ = {std::max(size_.x, line.width), top + line.ascent + line.descent};
        top += (line.ascent + line.descent) * style_.lineSpacing;
    }
    return size_;
}

float Paragraph::IndentOf(const Line& line) const {
    const float room = size_.x - line.width;
    if (style_.align == TextAlign::Center) return room / 2;
    const bool isMirrored = line.line->resolved_dir == PANGO_DIRECTION_RTL;
    // Left and right change places in a line that runs from right to left. With 100 to spare, such
    // a line is indented by 100 when aligned left and by 0 when aligned right.
    return (style_.align == TextAlign::Right) != isMirrored ? room : 0;
}

std::vector<TextLayout::Glyph> Paragraph::Glyphs() const {
    std::vector<TextLayout::Glyph> glyphs;
    for (int number = 0; number < std::ssize(lines_); ++number) {
        const Line& line = lines_[number];
        // In a text 220 high, a line with its top at 120 and an ascent of 80 has its baseline 20
        // above the foot.
        Vec2 pen{IndentOf(line), size_.y - line.top - line.ascent};
        for (GSList* run = line.line->runs; run; run = run->next) {
            AddRun(*static_cast<PangoGlyphItem*>(run->data), number, pen, glyphs);
        }
    }
    return glyphs;
}

void Paragraph::AddRun(const PangoGlyphItem& run, int lineNumber, Vec2& pen,
                       std::vector<TextLayout::Glyph>& glyphs) const {
    if (!run.item->analysis.font) return;
    const int font = Fonts::Get().IdOf(run.item->analysis.font);
    const Line& line = lines_[lineNumber];
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // Clusters count bytes from the start of the run's item: an offset of 10 and a cluster of
        // 3 give byte 13. Glyphs of one cluster share that byte, and so its colour and source.
        const size_t index =
            std::min<size_t>(run.item->offset + run.glyphs->log_clusters[i], markup_.plain.size() - 1);
        const float advance = FromPango(info.geometry.width);
        TextLayout::Glyph glyph{
            .font = font,
            .origin = pen + Vec2{FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset)},
            .cell = {pen.x, pen.y - line.descent, advance, line.ascent + line.descent},
            .line = lineNumber,
            .source = markup_.sources[index]};
        if (const Markup::Span* colored = markup_.SpanAt(index, Tag::Color)) glyph.color = colored->color;
        if (const Markup::Span* blank = markup_.SpanAt(index, Tag::Blank)) {
            // The cell takes the size that the tag asked for, not the line's height. `index` stays
            // unset, so nothing is painted there.
            const Vec2 center = pen + Vec2{advance, kAscent - kDescent} / 2.0f;
            glyph.cell = Rect::Around(center, blank->size * (Fonts::kShapingSize / style_.fontSize));
            glyph.isBlank = true;
        } else if (info.glyph != PANGO_GLYPH_EMPTY) {
            glyph.index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
            if (markup_.plain[index] == '0')
                glyph.index = Fonts::Get().PlainZero(font).value_or(*glyph.index);
        }
        glyphs.push_back(glyph);
        // Glyphs without a picture move the pen too, which keeps the room of spaces and blanks.
        // The caller's pen is moved, so the next run carries on from here.
        pen.x += advance;
    }
}
