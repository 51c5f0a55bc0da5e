#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A text with its tags taken out. What looks like a tag but is none that we know stays as text, and bytes
/// that are not UTF-8 become question marks.
struct Markup {
    enum class Tag { Bold, Italic, Color, Size, Blank };

    /// Bytes of `plain` that a tag covers. Inner spans come after outer ones.
    struct Span {
        Tag tag = Tag::Bold;
        size_t begin = 0, end = 0;
        Color color{};
        /// In art pixels: a font size, or the width and height of a blank.
        Vec2 size{0};
    };

    std::string plain;
    /// For each byte of `plain`, where it stood in the marked-up text.
    std::vector<size_t> sources;
    std::vector<Span> spans;

    static Markup Parse(std::string_view text, bool readsTags);
    /// The innermost span of that kind over a byte of `plain`, or null.
    const Span* SpanAt(size_t index, Tag tag) const;
};
