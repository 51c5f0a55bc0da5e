/*
 * Splits a rectangle into patches, each pairing an area with the part of the sprite shown there,
 * in fractions from 0 to 1. Slicing and tiling can give several patches; fitting changes only the
 * area, and covering only the part of the sprite.
 */
#include "engine/graphics/Patches.h"

#include <array>

#include "engine/graphics/DrawList.h"

namespace {

/// Tiles grow rather than become more than this many along a side.
constexpr float kMostTiles = 128;

}  // namespace

std::vector<Patch> SlicedPatches(const Sprite& sprite, const Rect& rect, float scale) {
    const Border& border = sprite.GetBorder();
    if (border == Border{}) return {{rect, kWholeSprite}};

    const Vec2 lower{border.left, border.bottom}, upper{border.right, border.top};
    // A side without a border is stretched whole, and the ends keep their shape along with it.
    for (const int axis : {0, 1}) {
        // The smaller scale of the two axes is used for both, so corners keep their proportions.
        // Borders of 20 and 20 in a width of 30 bring the scale down to at most 0.75, which makes
        // them 15 each and leaves no middle.
        const float both = lower[axis] + upper[axis];
        scale = std::min(scale, rect.Size()[axis] / (both > 0 ? both : sprite.Size()[axis]));
    }
    const std::array cuts{rect.Min(), rect.Min() + lower * scale, rect.Max() - upper * scale, rect.Max()};
    const std::array uvs{Vec2{0}, lower / sprite.Size(), 1.0f - upper / sprite.Size(), Vec2{1}};

    std::vector<Patch> patches;
    patches.reserve(9);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Drops pieces without area, such as a side that has no border or a middle that was
            // squeezed out.
            if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
            patches.push_back({Rect::FromCorners({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                               Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y})});
        }
    }
    return patches;
}

std::vector<Patch> TiledPatches(const Sprite& sprite, const Rect& rect, float scale) {
    // A width of 1000 with tiles of 4 would need 250 of them, so they grow to 7.8125 and 128
    // suffice.
    const Vec2 tile = glm::max(sprite.Size() * scale, rect.Size() / kMostTiles);
    const glm::ivec2 count = glm::ceil(rect.Size() / tile);
    std::vector<Patch> patches;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 min = rect.Min() + tile * Vec2{x, y};
            const Vec2 max = glm::min(rect.Min() + tile * Vec2{x + 1, y + 1}, rect.Max());
            // The last tile is cut, not squeezed: for a width of 250 and tiles of 100, the third
            // covers 50 and shows the sprite from 0 to 0.5.
            patches.push_back({Rect::FromCorners(min, max), Rect::FromCorners(Vec2{0}, (max - min) / tile)});
        }
    }
    return patches;
}

Patch FittedPatch(const Sprite& sprite, const Rect& rect) {
    const Vec2 ratio = rect.Size() / sprite.Size();
    return {Rect::Around(rect.Center(), sprite.Size() * std::min(ratio.x, ratio.y)), kWholeSprite};
}

Patch CoveringPatch(const Sprite& sprite, const Rect& rect) {
    const Vec2 ratio = rect.Size() / sprite.Size();
    // For a 100 by 50 sprite over 200 by 200 the ratios are 2 and 4, so half its width and all its
    // height are shown. A pivot of 0.5 then gives 0.25 to 0.75 across.
    const Vec2 shown = ratio / std::max(ratio.x, ratio.y);
    const Vec2 corner = (1.0f - shown) * sprite.Pivot();
    return {rect, Rect::FromCorners(corner, corner + shown)};
}
