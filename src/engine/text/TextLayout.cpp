#include "engine/text/TextLayout.h"

#include "engine/text/Localization.h"
#include "engine/text/Paragraph.h"

namespace {

constexpr int kFittingSteps = 6;
/// In art pixels. A box of the text's own preferred size must hold it, rounding notwithstanding.
constexpr float kSlack = 0.05f;

/// How much a size must be scaled to fit the box, at most `most`.
float ScaleToFit(Vec2 size, Vec2 box, float most) {
    for (const int axis : {0, 1}) {
        if (box[axis] > 0 && size[axis] * most > box[axis] + kSlack) most = box[axis] / size[axis];
    }
    return most;
}

/// Breaks the paragraph at the largest scale at which it fits; gives that scale and its size before scaling.
std::pair<float, Vec2> Fit(Paragraph& paragraph, const TextStyle& style, Vec2 box) {
    const bool wraps = style.wrap && box.x > 0;
    const auto breakAt = [&](float scale) { return paragraph.Break(wraps ? (box.x + kSlack) / scale : 0); };

    float tooLarge = style.fontSize / Fonts::kShapingSize;
    const Vec2 full = breakAt(tooLarge);
    float fits = style.shrink ? ScaleToFit(full, box, tooLarge) : tooLarge;
    if (fits == tooLarge || !wraps) return {fits, full};

    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (ScaleToFit(breakAt(middle), box, middle) == middle ? fits : tooLarge) = middle;
    }
    const Vec2 size = breakAt(fits);
    return {ScaleToFit(size, box, fits), size};
}

/// Breaks the paragraph as narrowly as it can be without another line, so that no word, or lone character of
/// a script without spaces, is left over on the last; gives its new size.
Vec2 Balance(Paragraph& paragraph, Vec2 size) {
    const size_t lines = paragraph.LineCount();
    if (lines < 2) return size;
    float tooNarrow = size.x / 2, fits = size.x + kSlack;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (tooNarrow + fits) / 2;
        const bool isNoTaller = paragraph.Break(middle).y <= size.y;
        (isNoTaller && paragraph.LineCount() == lines ? fits : tooNarrow) = middle;
    }
    return paragraph.Break(fits);
}

Vec2 AlignmentOf(const TextStyle& style) {
    return {static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
}

}  // namespace

TextLayout::TextLayout(std::string text, const TextStyle& style, Vec2 box)
    : text_(std::move(text)),
      style_(style),
      box_(box),
      languageRevision_(Localization::Revision()),
      fontSize_(style.fontSize) {
    bounds_ = Rect::Around(box * AlignmentOf(style), Vec2{0});
    if (text_.empty() || style.fontSize <= 0) return;

    Paragraph paragraph(text_, style);
    auto [scale, size] = Fit(paragraph, style, box);
    if (style.wrap && style.shrink && style.align == TextAlign::Center) size = Balance(paragraph, size);
    const Vec2 corner = (box - size * scale) * AlignmentOf(style);
    fontSize_ = scale * Fonts::kShapingSize;
    bounds_ = Rect::FromCorners(corner, corner + size * scale);

    glyphs_ = paragraph.Glyphs();
    const Affine place = Affine::From(corner, 0, Vec2{scale});
    for (Glyph& glyph : glyphs_) {
        glyph.origin = place.Apply(glyph.origin);
        glyph.cell = place.Apply(glyph.cell);
    }
}

bool TextLayout::Answers(const std::string& text, const TextStyle& style, Vec2 box) const {
    return box == box_ && style == style_ && text == text_ && languageRevision_ == Localization::Revision();
}

std::vector<Rect> TextLayout::RangeRects(size_t begin, size_t end) const {
    std::vector<Rect> rects;
    const Glyph* previous = nullptr;
    for (const Glyph& glyph : glyphs_) {
        const bool isInside = glyph.source >= begin && glyph.source < end;
        if (isInside && previous && previous->line == glyph.line) {
            rects.back().width = glyph.cell.Max().x - rects.back().x;
        } else if (isInside) {
            rects.push_back(glyph.cell);
        }
        previous = isInside ? &glyph : nullptr;
    }
    return rects;
}

std::vector<Rect> TextLayout::BlankRects() const {
    std::vector<Glyph> blanks;
    std::ranges::copy_if(glyphs_, std::back_inserter(blanks), &Glyph::isBlank);
    std::ranges::sort(blanks, {}, &Glyph::source);
    std::vector<Rect> rects(blanks.size());
    std::ranges::transform(blanks, rects.begin(), &Glyph::cell);
    return rects;
}
