#pragma once

enum class Typeface { Title, Body };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// All that decides where a text's letters go.
struct TextStyle {
    Typeface font = Typeface::Title;
    /// In art pixels; the most, when the text shrinks to fit.
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks until it fits its box.
    bool shrink = true;
    float lineSpacing = 1;
    /// Reads <b>, <i>, <color=#rrggbb or a name>, <size=N> and <quad size=N/>, a blank for a picture.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};
