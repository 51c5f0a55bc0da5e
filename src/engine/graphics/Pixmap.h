#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// One pixel, or one vertex colour, as the graphics card takes it.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    Rgba Premultiplied() const;
    Rgba Unpremultiplied() const;
    bool operator==(const Rgba&) const = default;
};

/// Pixels, row after row from the top.
struct Pixmap {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    Pixmap() = default;
    Pixmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    /// From a PNG, JPEG or QOI file; empty when the bytes are none of these, or the image is over 8192 pixels
    /// wide or high.
    static Pixmap Decode(std::string_view bytes);

    Rgba& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
