#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/text/Localization.h"
#include "engine/text/TextStyle.h"

class TextLayout;

/// A text in any script, fitted into its object's rectangle; a side of length 0 sets no limit. It is laid out
/// only when it is drawn or measured. `color` is that of the letters, and its alpha fades the outline too.
class Label : public Graphic {
public:
    TextStyle style;
    /// The colour of the outline and of the shadow below it; clear for neither.
    Color outline = kClear;
    /// As fractions of the font size.
    float outlineWidth = 0.1f;
    float shadow = 0.06f;

    /// What it says, translated when it has a term.
    const std::string& Text() const;
    /// Says exactly this, and forgets its term.
    void SetText(std::string text);
    const std::string& Term() const { return term_; }
    /// Says that term in the current language, now and after every change of language.
    template <class... Arguments>
    void SetTerm(std::string term, const Arguments&... arguments) {
        std::vector<std::string> values{Localization::ToArgument(arguments)...};
        SetTermWith(std::move(term), std::move(values));
    }
    void SetTermWith(std::string term, std::vector<std::string> arguments);

    // Measures, in its object's own space.

    /// The room that the text takes at its full font size, wrapped at `maxWidth` unless that is 0.
    Vec2 PreferredSize(float maxWidth = 0) const;
    /// The font size after shrinking.
    float FittedFontSize() const;
    /// The boxes, a line at a time, of the bytes from `begin` up to `end` of DrawnText, mark-up counted.
    std::vector<Rect> RangeRects(size_t begin, size_t end) const;
    /// The boxes of the <quad> blanks, in order.
    std::vector<Rect> PlaceholderRects() const;
    Rect LocalBounds() const override;

    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

protected:
    /// The marked-up text that is laid out. A subclass may rewrite Text.
    virtual const std::string& DrawnText() const { return Text(); }

private:
    const TextLayout& Layout(float unitsPerPixel) const;
    Rect TextBox(float unitsPerPixel) const;
    float OutlinePixels() const;
    Affine LayoutToLocal(float unitsPerPixel) const;
    std::vector<Rect> ToLocal(std::vector<Rect> rects) const;

    std::string term_;
    std::vector<std::string> arguments_;
    mutable std::string text_;
    /// The Localization::Revision at which the term was translated.
    mutable int translatedAt_ = 0;
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable std::shared_ptr<const TextLayout> preferredLayout_;
};
