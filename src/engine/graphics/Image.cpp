/*
 * Covers an object's rectangle with a sprite or a plain colour, wholly or in part. Draw splits the
 * rectangle into patches by mode and adds each one whole, or cuts it to the fill first. A
 * stretched sprite with a border and a straight fill goes another way: its rectangle is shortened
 * before it is split, so both ends survive.
 */
#include "engine/graphics/Image.h"

#include "engine/data/Description.h"
#include "engine/graphics/Patches.h"

REGISTER_COMPONENT(Image);

namespace {

using Polygon = std::vector<Vertex>;

std::vector<Patch> PatchesOf(const Image& image, const Rect& rect, float scale) {
    // Without a sprite the mode plays no part, and the colour covers the whole rectangle.
    if (!image.sprite) return {{rect, kWholeSprite}};
    switch (image.mode) {
        case ImageMode::KeepAspect: return {FittedPatch(image.sprite, rect)};
        case ImageMode::Cover: return {CoveringPatch(image.sprite, rect)};
        case ImageMode::Tiled: return TiledPatches(image.sprite, rect, scale);
        case ImageMode::Stretch: break;
    }
    return SlicedPatches(image.sprite, rect, scale);
}

Rect FilledPart(const Rect& rect, ImageFill fill, float amount) {
    // The side that the fill starts from stays put. For a width of 200 and an amount of 0.25,
    // FromRight gives the last 50 units.
    const Vec2 part = rect.Size() * amount;
    switch (fill) {
        case ImageFill::FromLeft: return {rect.x, rect.y, part.x, rect.height};
        case ImageFill::FromRight: return {rect.Max().x - part.x, rect.y, part.x, rect.height};
        case ImageFill::FromBottom: return {rect.x, rect.y, rect.width, part.y};
        case ImageFill::FromTop: return {rect.x, rect.Max().y - part.y, rect.width, part.y};
        default: return rect;
    }
}

/// What a hand sweeps over from twelve o'clock. It comes in halves, because each must be convex.
std::vector<Polygon> Swept(const Polygon& shape, Vec2 center, float amount, bool isClockwise) {
    const float turn = isClockwise ? -1 : 1;
    std::vector<Polygon> halves;
    for (const float from : {0.0f, 180.0f}) {
        const float to = std::min(amount * 360, from + 180);
        // At an amount of 0.5 or less the first half is enough, and no second polygon is made.
        if (to <= from) break;
        Polygon& half = halves.emplace_back(shape);
        // Each cut keeps one side of a line through the centre, the first where the hand starts
        // and the second where it stops. Clockwise at 0.75, the second half runs from 180 to 270
        // degrees: the normals point to -180 (left) and -90 (down), which leaves the lower left
        // quarter.
        CutPolygon(half, center, Direction(90 + turn * (from + 90)));
        CutPolygon(half, center, Direction(90 + turn * (to - 90)));
    }
    return halves;
}

std::vector<Polygon> Uncovered(const Patch& patch, const Image& image, const Rect& rect) {
    const auto quad = QuadOf(patch.rect, patch.uv, image.color);
    Polygon shape(quad.begin(), quad.end());
    if (image.fill == ImageFill::Clockwise || image.fill == ImageFill::Anticlockwise) {
        // The centre is that of the whole rectangle, not of the patch, so tiles are uncovered
        // together as one picture.
        return Swept(shape, rect.Center(), image.fillAmount, image.fill == ImageFill::Clockwise);
    }
    CutPolygon(shape, FilledPart(rect, image.fill, image.fillAmount));
    return {std::move(shape)};
}

bool IsBar(const Image& image) {
    return image.mode == ImageMode::Stretch && image.sprite.GetBorder() != Border{} &&
           image.fill != ImageFill::Clockwise && image.fill != ImageFill::Anticlockwise;
}

}  // namespace

void Image::SetNativeSize() {
    // The pen holds its scale only while drawing, so here it is looked up through the object's
    // parents.
    if (sprite) Object().SetSize(sprite.Size() * UnitsPerPixel());
}

void Image::Draw(DrawList& list) {
    const bool isPartial = fill != ImageFill::None && fillAmount < 1;
    Rect rect = Object().LocalRect();
    const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
    // Mirrors about the centre of the full rectangle, so this must come before a bar is shortened.
    // With x from 0 to 100 and flipX set, 10 goes to 90, and a fill from the left appears to grow
    // from the right.
    const Affine toWorld = Object().LocalToWorld() * Affine::From(rect.Center() * (1.0f - flip), 0, flip);
    if (isPartial && IsBar(*this)) rect = FilledPart(rect, fill, fillAmount);
    if (rect.width <= 0 || rect.height <= 0 || (isPartial && fillAmount <= 0)) return;
    if (!list.IsInSight(toWorld.Apply(rect))) return;

    for (const Patch& patch : PatchesOf(*this, rect, detailScale * list.pen.unitsPerPixel)) {
        if (!isPartial || IsBar(*this)) {
            list.AddRect(sprite, toWorld, patch.rect, color, patch.uv);
            continue;
        }
        for (Polygon& piece : Uncovered(patch, *this, rect)) {
            // The fill was cut in the object's own space, but AddPolygon takes corners in the
            // world.
            for (Vertex& corner : piece) corner.position = toWorld.Apply(corner.position);
            list.AddPolygon(sprite, piece);
        }
    }
}

void Image::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("sprite", sprite);
    d.Field("mode", mode);
    d.Field("detailScale", detailScale);
    d.Field("flipX", flipX);
    d.Field("flipY", flipY);
    d.Field("fill", fill);
    d.Field("fillAmount", fillAmount);
}

void Image::OnCreate() {
    const Placement& placement = Object().GetPlacement();
    // A zero size counts as missing only when both anchors coincide; with anchors apart it is left
    // alone.
    if (placement.size == Vec2{0} && placement.anchorMin == placement.anchorMax) SetNativeSize();
}
