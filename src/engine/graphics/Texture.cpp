/*
 * Keeps a picture with its top row first and alpha not premultiplied, while callers count rows
 * from the bottom; GetPixel and SetPixel turn y around. SetPixel marks the picture as changed, and
 * TakeChanges hands over the whole of it once and clears the mark through Load.
 */
#include "engine/graphics/Texture.h"

#include <stdexcept>
#include <utility>

#include <SDL_image.h>

#include "engine/core/Owned.h"

namespace {

uint8_t ToByte(float channel) {
    // Rounds rather than truncates, so a byte read by GetPixel comes back unchanged; 0.5 becomes
    // 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts written items, not bytes; a smaller number would mean a failed write.
    return count;
}

}  // namespace

// A negative side is raised to 0, so that it ends in the exception for an empty picture instead of
// reaching Pixmap.
Texture::Texture(int width, int height) : Texture(Pixmap(std::max(width, 0), std::max(height, 0))) {}

Texture::Texture(Pixmap pixels) : pixels_(std::move(pixels)) {
    if (pixels_.pixels.empty()) throw std::invalid_argument("A texture needs at least one pixel");
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    Pixmap pixels = Pixmap::Decode(bytes);
    // Tested here because the constructor would throw on an empty picture.
    return pixels.pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(pixels));
}

Color Texture::GetPixel(int x, int y) const {
    const Rgba pixel =
        pixels_.At(std::clamp(x, 0, Width() - 1), Height() - 1 - std::clamp(y, 0, Height() - 1));
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
    pixels_.At(x, Height() - 1 - y) = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    isChanged_ = true;
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(pixels_.pixels.size());
    // With a width of 4, index 6 is x 2 in row 1, counted from the bottom.
    for (int i = 0; i < std::ssize(colors); ++i) colors[i] = GetPixel(i % Width(), i / Width());
    return colors;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;

    // The surface borrows the pixels without copying them, so pixels_ must stay as it is until the
    // PNG is written. The const_cast is there because SDL takes a pointer to mutable data.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.pixels.data()), Width(), Height(), 32,
                                           Width() * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32));
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return bytes;
}

// Clears the mark because the caller now gets the current pixels. Only the copy is premultiplied:
// doing it to pixels_ would darken the picture again at each load.
Pixmap Texture::Load() {
    isChanged_ = false;
    Pixmap copy = pixels_;
    for (Rgba& pixel : copy.pixels) pixel = pixel.Premultiplied();
    return copy;
}

Page::Rows Texture::TakeChanges() {
    return isChanged_ ? Rows{0, Load()} : Rows{};
}
