#include "engine/graphics/Texture.h"
#include "foundation/util/Qel_Utill.h"

namespace {

/// Halves go to the even neighbour.
int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

Color Bilinear(const Texture& source, Vec2 at) {
    const glm::ivec2 low = glm::floor(at);
    const glm::ivec2 high = glm::ceil(at);
    const Vec2 fraction = glm::fract(at);
    const auto row = [&](int y) {
        return Lerp(source.GetPixel(low.x, y), source.GetPixel(high.x, y), fraction.x);
    };
    return Lerp(row(low.y), row(high.y), fraction.y);
}

Color Mean(const Texture& source, Vec2 at, Vec2 span) {
    const glm::ivec2 first = glm::max(glm::floor(at - span / 2.0f), Vec2{0});
    const glm::ivec2 end = glm::min(glm::ceil(at + span / 2.0f), Vec2(source.Width(), source.Height()));
    Color sum = kClear;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) sum = sum + source.GetPixel(x, y);
    }
    return sum * (1 / static_cast<float>((end.x - first.x) * (end.y - first.y)));
}

Color Sample(const Texture& source, Qel_Utill::ImageFilterMode mode, Vec2 at, Vec2 span) {
    switch (mode) {
        case Qel_Utill::ImageFilterMode::Nearest: return source.GetPixel(Round(at.x), Round(at.y));
        case Qel_Utill::ImageFilterMode::Biliner: return Bilinear(source, at);
        // Taken around the middle of the new pixel, so that each old pixel counts in the block it lies in.
        case Qel_Utill::ImageFilterMode::Average: return Mean(source, at + span / 2.0f, span);
    }
    return kClear;
}

}  // namespace

std::shared_ptr<Texture> Qel_Utill::ResizeTexture(const Texture& pSource, ImageFilterMode pFilterMode,
                                                  float pScale) {
    const Vec2 oldSize(pSource.Width(), pSource.Height());
    auto resized = std::make_shared<Texture>(Round(oldSize.x * pScale), Round(oldSize.y * pScale));
    const Vec2 span = oldSize / Vec2(resized->Width(), resized->Height());
    for (int y = 0; y < resized->Height(); ++y) {
        for (int x = 0; x < resized->Width(); ++x)
            resized->SetPixel(x, y, Sample(pSource, pFilterMode, Vec2(x, y) * span, span));
    }
    return resized;
}
