/*
 * Parts a marked-up text into plain bytes and the spans that tags lay over them, in one pass from
 * front to back. Parse offers each bracketed piece to ReadTag, which opens a span, or ends one
 * through Close; a piece that it refuses is kept as text. Spans stand in the order in which they
 * open, so Close and SpanAt search from the back to meet the innermost first.
 */
#include "engine/text/Markup.h"

#include <array>
#include <charconv>

#include <glib.h>

namespace {

using Tag = Markup::Tag;

// Greater than any real position, so that the `std::min` at the end of Parse closes whatever was
// left open.
constexpr size_t kStillOpen = std::string::npos;
constexpr std::string_view kObjectCharacter = "\uFFFC";
constexpr float kLargestSize = 2000;

constexpr std::array<std::pair<std::string_view, Tag>, 5> kTags{
    {{"b", Tag::Bold}, {"i", Tag::Italic}, {"color", Tag::Color}, {"size", Tag::Size}, {"quad", Tag::Blank}}};

constexpr std::array<std::pair<std::string_view, unsigned>, 8> kColors{{{"white", 0xffffff},
                                                                        {"black", 0x000000},
                                                                        {"red", 0xe8332a},
                                                                        {"green", 0x2fa82f},
                                                                        {"blue", 0x1668e3},
                                                                        {"yellow", 0xffd21f},
                                                                        {"orange", 0xff8a1f},
                                                                        {"purple", 0x7a45d8}}};

template <class Table>
auto LookUp(const Table& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Table::value_type::first);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Color> ParseColor(std::string_view text) {
    const auto named = LookUp(kColors, text);
    return named ? Color::FromRgb(*named) : Color::Parse(text);
}

/// The positive number that follows `key`.
std::optional<float> NumberAfter(std::string_view tag, std::string_view key) {
    const size_t at = tag.find(key);
    float number = 0;
    if (at != std::string_view::npos)
        std::from_chars(tag.data() + at + key.size(), tag.data() + tag.size(), number);
    // A failed reading leaves 0, which is refused, as are NaN and infinity. What follows the
    // number is ignored: "size=40px" gives 40.
    return number > 0 && number <= kLargestSize ? std::optional(number) : std::nullopt;
}

void Append(Markup& markup, std::string_view bytes, size_t source) {
    markup.plain += bytes;
    // Keeps one source for each byte of `plain`; all bytes of a character get the place of its
    // first.
    markup.sources.resize(markup.plain.size(), source);
}

bool Close(Markup& markup, Tag tag) {
    // Only the kind counts, so a bold span may close before an italic one that opened inside it. A
    // blank has its end from the start, so a closing quad tag finds nothing open and stays as
    // text.
    for (auto span = markup.spans.rbegin(); span != markup.spans.rend(); ++span) {
        if (span->tag != tag || span->end != kStillOpen) continue;
        span->end = markup.plain.size();
        return true;
    }
    return false;
}

/// `content` is what stands between the angle brackets.
bool ReadTag(Markup& markup, std::string_view content, size_t source) {
    const bool closes = content.starts_with('/');
    const auto tag =
        LookUp(kTags, closes ? content.substr(1) : content.substr(0, content.find_first_of("= ")));
    if (!tag) return false;
    if (closes) return Close(markup, *tag);

    // `markup` is not touched until the checks below have passed, since Parse keeps a refused tag
    // as text.
    Markup::Span span{.tag = *tag, .begin = markup.plain.size(), .end = kStillOpen};
    if (*tag == Tag::Color) {
        const auto color = ParseColor(content.substr(content.find('=') + 1));
        if (!color) return false;
        span.color = *color;
    } else if (*tag == Tag::Size || *tag == Tag::Blank) {
        const auto size = NumberAfter(content, "size=");
        if (!size) return false;
        // A quad with size=40 and width=1.5 is 60 wide and 40 high; without a width it is square.
        span.size = {*size * NumberAfter(content, "width=").value_or(1), *size};
    }
    if (*tag == Tag::Blank) {
        Append(markup, kObjectCharacter, source);
        span.end = markup.plain.size();
    }
    markup.spans.push_back(span);
    return true;
}

}  // namespace

Markup Markup::Parse(std::string_view text, bool readsTags) {
    Markup markup;
    for (size_t at = 0; at < text.size();) {
        const size_t close = readsTags && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        // A refused piece gives up only its '<' as text. The bytes after it are read afresh, so a
        // stray '<' does not hide a real tag further on.
        if (close != std::string_view::npos && ReadTag(markup, text.substr(at + 1, close - at - 1), at)) {
            at = close + 1;
            continue;
        }
        // The length is told by the first byte, and a character cut off by the end of the text
        // comes out short and invalid. After a bad byte reading moves on by just one, to pick up
        // again at the next good character.
        const std::string_view character = text.substr(at, g_utf8_skip[static_cast<unsigned char>(text[at])]);
        const bool isValid = g_utf8_validate_len(character.data(), character.size(), nullptr);
        Append(markup, isValid ? character : "?", at);
        at += isValid ? character.size() : 1;
    }
    for (Span& span : markup.spans) span.end = std::min(span.end, markup.plain.size());
    return markup;
}

const Markup::Span* Markup::SpanAt(size_t index, Tag tag) const {
    // `end` is exclusive, so a span that covers no bytes is never found.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        if (span->tag == tag && span->begin <= index && index < span->end) return &*span;
    }
    return nullptr;
}
