#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

/// Where the letters of a text go in a box. Lengths are art pixels from the box's lower left.
class TextLayout {
public:
    struct Glyph {
        int font = 0;
        /// In the font; nothing for a blank.
        std::optional<unsigned> index{};
        /// On the base line.
        Vec2 origin{0};
        /// Its advance, by the height of its line.
        Rect cell{};
        int line = 0;
        /// Where its character stands in the marked-up text.
        size_t source = 0;
        std::optional<Color> color{};
        bool isBlank = false;
    };

    /// A side of 0 sets no limit; the text is then aligned to that line.
    TextLayout(std::string text, const TextStyle& style, Vec2 box);

    /// Whether laying that out would give this again.
    bool Answers(const std::string& text, const TextStyle& style, Vec2 box) const;

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const Rect& Bounds() const { return bounds_; }
    float FontSize() const { return fontSize_; }

    std::vector<Rect> RangeRects(size_t begin, size_t end) const;
    std::vector<Rect> BlankRects() const;

private:
    std::string text_;
    TextStyle style_;
    Vec2 box_;
    int languageRevision_;
    float fontSize_;
    std::vector<Glyph> glyphs_;
    Rect bounds_;
};
