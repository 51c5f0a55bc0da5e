#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

namespace baker {

/// Pixels as Cairo keeps them: 0xAARRGGBB with premultiplied alpha, row by row from the top.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

/// A Cairo context that draws straight into a bitmap.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                       bitmap.width * sizeof(uint32_t))),
          context_(cairo_create(surface_)) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(context_);
        cairo_surface_destroy(surface_);
    }

    cairo_t* Context() const { return context_; }
    cairo_surface_t* Surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
    cairo_t* context_;
};

}  // namespace baker
