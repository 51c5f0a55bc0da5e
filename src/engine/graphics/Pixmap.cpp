#include "engine/graphics/Pixmap.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include <SDL_image.h>

#include "engine/core/Owned.h"

Rgba Rgba::Premultiplied() const {
    const auto scale = [this](uint8_t channel) { return uint8_t((channel * a + 127) / 255); };
    return {scale(r), scale(g), scale(b), a};
}

Rgba Rgba::Unpremultiplied() const {
    if (a == 0) return {};
    const auto scale = [this](uint8_t channel) { return uint8_t(std::min(channel * 255 / a, 255)); };
    return {scale(r), scale(g), scale(b), a};
}

namespace {

/// Wider or taller than any texture that a phone takes. A file of a few kilobytes can announce an image
/// that needs more memory than the machine has, and the decoder would ask for all of it before it reads a
/// row.
constexpr uint32_t kLargestSide = 8192;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t number = 0;
    for (size_t i = at; i < at + count; ++i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

/// A JPEG's frame header, which comes before its first scan; nothing when it does not.
std::optional<std::pair<uint32_t, uint32_t>> JpegSize(std::string_view bytes) {
    constexpr unsigned kMarker = 0xFF, kFirstFrame = 0xC0, kLastFrame = 0xCF, kHuffman = 0xC4,
                       kArithmetic = 0xCC, kReserved = 0xC8, kScan = 0xDA, kEnd = 0xD9;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    for (size_t at = 2; at < bytes.size() && byte(at) == kMarker;) {
        while (at < bytes.size() && byte(at) == kMarker) ++at;
        if (at + 2 >= bytes.size()) break;
        const unsigned marker = byte(at);
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standsAlone) {
            ++at;
            continue;
        }
        if (marker == kScan || marker == kEnd) break;
        const uint32_t length = BigEndian(bytes, at + 1, 2);
        const bool isFrame = marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffman &&
                             marker != kReserved && marker != kArithmetic;
        if (isFrame && at + 8 <= bytes.size())
            return std::pair{BigEndian(bytes, at + 6, 2), BigEndian(bytes, at + 4, 2)};
        if (length < 2) break;
        at += 1 + length;
    }
    return std::nullopt;
}

/// The width and height that the header announces; nothing when it cannot be read.
std::optional<std::pair<uint32_t, uint32_t>> AnnouncedSize(std::string_view bytes) {
    constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n", kQoi = "qoif", kJpeg = "\xFF\xD8";
    if (bytes.starts_with(kPng) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return std::pair{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (bytes.starts_with(kQoi) && bytes.size() >= 12)
        return std::pair{BigEndian(bytes, 4, 4), BigEndian(bytes, 8, 4)};
    if (bytes.starts_with(kJpeg)) return JpegSize(bytes);
    return std::nullopt;
}

}  // namespace

Pixmap Pixmap::Decode(std::string_view bytes) {
    const auto size = AnnouncedSize(bytes);
    if (!size || size->first > kLargestSide || size->second > kLargestSide) return {};
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    const bool isKnown = IMG_isPNG(source) || IMG_isJPG(source) || IMG_isQOI(source);
    Owned<SDL_Surface, SDL_FreeSurface> surface(isKnown ? IMG_Load_RW(source, 0) : nullptr);
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Pixmap pixmap(surface->w, surface->h);
    const auto* row = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < pixmap.height; ++y, row += surface->pitch) {
        std::memcpy(&pixmap.At(0, y), row, pixmap.width * sizeof(Rgba));
    }
    return pixmap;
}
