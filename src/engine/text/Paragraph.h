#pragma once

#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

/// A text shaped and broken into lines by Pango. Lengths are at Fonts::kShapingSize.
class Paragraph {
public:
    Paragraph(const std::string& text, const TextStyle& style);

    /// Breaks it into lines of at most that width, or only at line breaks for 0, and gives its size.
    Vec2 Break(float width);
    size_t LineCount() const { return lines_.size(); }
    /// The glyphs, from the lower left of the lines as last broken.
    std::vector<TextLayout::Glyph> Glyphs() const;

private:
    struct Line {
        PangoLayoutLine* line;
        float width, ascent, descent;
        /// From the top of the first line.
        float top;
    };

    PangoAttribute* AttributeOf(const Markup::Span& span) const;
    float IndentOf(const Line& line) const;
    void AddRun(const PangoGlyphItem& run, int lineNumber, Vec2& pen,
                std::vector<TextLayout::Glyph>& glyphs) const;

    TextStyle style_;
    Markup markup_;
    GOwned<PangoLayout> layout_;
    std::vector<Line> lines_;
    Vec2 size_{0};
};
