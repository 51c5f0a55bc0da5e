/*
 * Reads a window size from text and shrinks a size to fit a given room, in whole pixels.
 */
#include "app/WindowSize.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

/// 0 for anything but a number in range.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so "540px" fails. One too large for an int leaves
    // `side` at 0, which the range check rejects, as it does for empty text.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    // Splits at the first 'x'; in "540x960x2" the height would be "960x2", which is no number.
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const WindowSize size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0) return size;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}",
                                            text, kShortestSide, kLongestSide));
}

WindowSize WindowSize::FitWithin(WindowSize room) const {
    if (width <= room.width && height <= room.height) return *this;
    // Scaled by the tighter of the two sides, and rounded down so that it stays inside.
    const int64_t byWidth = int64_t{room.width} * height, byHeight = int64_t{room.height} * width;
    // The cross products compare the two scales without fractions, in 64 bits so they cannot
    // overflow. For 1080x1920 in 1000x1000 they are 1920000 and 1080000, so the height is tighter
    // and the result is 562x1000.
    if (byWidth <= byHeight) return {room.width, static_cast<int>(byWidth / width)};
    return {static_cast<int>(byHeight / height), room.height};
}
