#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Page.h"

/// A picture in memory, 8 bits a channel, whose pixels can be read and written. Row 0 is the bottom one.
/// Sprite::FromTexture shows it.
class Texture final : public Page {
public:
    /// Transparent black. Throws std::invalid_argument unless it has at least one pixel.
    Texture(int width, int height);
    explicit Texture(Pixmap pixels);
    /// From the bytes of a PNG or JPEG file; null when they are neither.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const override { return pixels_.width; }
    int Height() const override { return pixels_.height; }

    /// A place outside the texture reads as the nearest pixel inside, and is not written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// All pixels, row after row from the bottom.
    std::vector<Color> GetPixels() const;

    std::string EncodePng() const;

    Pixmap Load() override;
    Rows TakeChanges() override;

private:
    Pixmap pixels_;
    bool isChanged_ = false;
};
