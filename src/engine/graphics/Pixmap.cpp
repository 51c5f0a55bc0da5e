#include "engine/graphics/Pixmap.h"

#include <algorithm>
#include <cstring>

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

Pixmap Pixmap::Decode(std::string_view bytes) {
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
