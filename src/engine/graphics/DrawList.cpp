/*
 * Turns sprites, rectangles and polygons in world coordinates into batches of triangles in screen
 * pixels, one page to a batch. Begin must come first in a frame, since it sets the transform, the
 * visible area and the plain sprite. Shapes then pass through AddPolygon, which drops what is out
 * of sight and cuts the rest to the pen's clip, and Append, which converts the corners and adds
 * them to the batch that BatchFor picks.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace {

constexpr std::string_view kPlainSprite = "ui/white";
/// How many batches back a shape may move to join one of its own page.
constexpr size_t kFurthestJoin = 8;

Rect BoundsOf(std::span<const Vertex> corners) {
    // There must be at least one corner; AddPolygon checks the count before it calls this.
    Vec2 min = corners.front().position, max = min;
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Rect::FromCorners(min, max);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

/// With premultiplied alpha, a colour that hides nothing behind it is added, so both blends share a batch.
Rgba ToScreenColor(Color color, const DrawList::Pen& pen) {
    const float alpha = Clamp01(color.a * pen.opacity) * 255;
    const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
    // Half-transparent white becomes (128, 128, 128, 128) with the normal blend and (128, 128,
    // 128, 0) otherwise.
    return {channel(color.r), channel(color.g), channel(color.b),
            channel(pen.blend == Blend::Normal ? 1 : 0)};
}

/// One texel of the interface's atlas, so that plain colours do not break its batches.
Sprite::Cut PlainCut() {
    Sprite::Cut cut = Sprite::Find(kPlainSprite).GetCut();
    // With both corners at the centre, whatever uv a shape has leads to the same spot.
    cut.lowerLeft = cut.upperRight = (cut.lowerLeft + cut.upperRight) / 2.0f;
    return cut;
}

}  // namespace

void DrawList::Begin(const CameraView& view, Vec2 screenSize) {
    // Batches are emptied rather than removed, so their vectors keep their memory for the next
    // frame, while the pages are let go. `batchCount_` tells how many are in use.
    for (Batch& batch : batches_) {
        batch.page.reset();
        batch.vertices.clear();
        batch.indices.clear();
        batch.shapes.clear();
    }
    batchCount_ = 0;
    pen = {};
    plain_ = PlainCut();

    visible_ = Rect::FromCorners(view.ScreenToWorld(Vec2{0}), view.ScreenToWorld(screenSize));
    const Vec2 density = view.screen.Size() / view.world.Size();
    const Vec2 origin = view.WorldToScreen(Vec2{0});
    // World y runs up and the output's y runs down. With 160 pixels to a unit and the world's
    // origin in the middle of a screen of 1080 by 1920, the point (1, 2) lands at (700, 640).
    worldToScreen_ = {{density.x, 0}, {0, -density.y}, {origin.x, screenSize.y - origin.y}};
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& artToWorld, Color color) {
    if (sprite) AddRect(sprite, artToWorld, sprite.Bounds(), color);
}

void DrawList::AddRect(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                       const Rect& uv) {
    std::array<Vertex, 4> corners = QuadOf(rect, uv, color);
    for (Vertex& corner : corners) corner.position = toWorld.Apply(corner.position);
    AddPolygon(sprite, corners);
}

void DrawList::AddPolygon(const Sprite& sprite, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const Rect bounds = BoundsOf(corners);
    if (bounds.width <= 0 || bounds.height <= 0 || !IsInSight(bounds)) return;

    const Sprite::Cut& cut = sprite ? sprite.GetCut() : plain_;
    // A shape wholly inside the clip skips the copy and the cutting.
    if (!pen.clip || Encloses(*pen.clip, bounds)) return Append(cut, corners, bounds);
    std::vector<Vertex> inside(corners.begin(), corners.end());
    CutPolygon(inside, *pen.clip);
    if (inside.size() >= 3) Append(cut, inside, BoundsOf(inside));
}

bool DrawList::IsInSight(const Rect& worldRect) const {
    return visible_.Overlaps(worldRect) && (!pen.clip || pen.clip->Overlaps(worldRect));
}

void DrawList::Append(const Sprite::Cut& cut, std::span<const Vertex> corners, const Rect& bounds) {
    Batch& batch = BatchFor(cut.page, bounds);
    batch.shapes.push_back(bounds);
    const int first = static_cast<int>(batch.vertices.size());
    for (const Vertex& corner : corners) {
        // A corner's uv runs from 0 to 1 over the sprite and is mapped here to the sprite's part
        // of the page.
        batch.vertices.push_back({worldToScreen_.Apply(corner.position),
                                  cut.lowerLeft + (cut.upperRight - cut.lowerLeft) * corner.uv,
                                  ToScreenColor(corner.color, pen)});
    }
    // A fan from the first corner, so the corners must form a convex outline. Four of them give
    // the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    }
}

// A shape may be drawn earlier than its turn, as long as it overlaps nothing that it overtakes.
DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Page>& page, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(batchCount_, kFurthestJoin); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        // The page is compared before the overlap, because a shape added to the end of its own
        // batch is still drawn over those already there. On another page an overlap ends the
        // search, as joining any earlier batch would put this shape underneath.
        if (batch.page == page) return batch;
        if (std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return shape.Overlaps(bounds); }))
            break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.page = page;
    return batch;
}

void CutPolygon(std::vector<Vertex>& corners, Vec2 point, Vec2 normal) {
    // Walks around the outline and keeps the side that `normal` points to. A polygon wholly on the
    // other side comes out empty.
    std::vector<Vertex> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) kept.push_back(from);
        // Both ends on one side, or an end exactly on the line, means no crossing to add; a corner
        // on the line has been kept as it is.
        if (fromSide * toSide >= 0) continue;
        // The share of the way to the crossing: from 3 inside to 1 outside it is 3 / (3 + 1) =
        // 0.75. Texture and colour are blended by the same share, so the cut does not shift them.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    corners = std::move(kept);
}

void CutPolygon(std::vector<Vertex>& corners, const Rect& keep) {
    // Each corner of the rectangle lies on two of its edges, so two points serve for four cuts.
    CutPolygon(corners, keep.Min(), {1, 0});
    CutPolygon(corners, keep.Min(), {0, 1});
    CutPolygon(corners, keep.Max(), {-1, 0});
    CutPolygon(corners, keep.Max(), {0, -1});
}

std::array<Vertex, 4> QuadOf(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 at) {
        return Vertex{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    // In order around the rectangle from its lower left, as the fan and the cutting need.
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}
