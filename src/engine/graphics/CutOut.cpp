/*
 * Draws a dim sheet with soft-edged holes and lets touches through where the holes are. The holes
 * are components on objects below the sheet, and may follow a target late in the frame. Draw lays
 * a stencil over the box around each hole, takes that box out of the sheet and at the end fills
 * the rectangles that are left with plain colour. Contains tests the holes' exact shapes instead,
 * so the soft rim plays no part in touches.
 */
#include "engine/graphics/CutOut.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/graphics/Patches.h"
#include "engine/graphics/Texture.h"

REGISTER_COMPONENT(CutOut);
REGISTER_COMPONENT(CutOutHole);

namespace {

constexpr Color kDim = Color::FromRgb(0x0d0730, 0.72f);
/// In art pixels: the radius of the stencil, and the width of its soft rim, which lies outside the hole.
constexpr int kStencilRadius = 56;
constexpr float kRim = 16;

/// A white square with a soft, round hole. Stretched it makes a circle, and sliced a rounded rectangle.
struct Stencil {
    Sprite round, boxy;

    Stencil() {
        const auto texture = std::make_shared<Texture>(2 * kStencilRadius, 2 * kStencilRadius);
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                const float distance = glm::length(Vec2{x, y} + 0.5f - float{kStencilRadius});
                // Clear up to 40 pixels from the centre and fully dim from 55, one pixel short of
                // the edge, so the stencil's border matches the plain sheet around it.
                const float alpha = glm::smoothstep(kStencilRadius - kRim, kStencilRadius - 1.0f, distance);
                texture->SetPixel(x, y, kWhite.WithAlpha(alpha));
            }
        }
        // Corners of 55 on a side of 112 leave a strip of 2 pixels in the middle to be stretched.
        constexpr float kCorner = kStencilRadius - 1;
        round = Sprite::FromTexture(texture);
        boxy = Sprite::FromTexture(texture, Vec2{0.5f}, {kCorner, kCorner, kCorner, kCorner});
    }
};
Global<Stencil> stencil;

/// What is left of the rectangles when `hole` is taken out of them.
std::vector<Rect> Without(const std::vector<Rect>& rects, const Rect& hole) {
    std::vector<Rect> rest;
    for (const Rect& rect : rects) {
        // Clamping keeps the hole within the rectangle, and the strips below, above, left and
        // right of it then tile the rest. A hole from 4 to 6 each way in a square of 10 leaves 40
        // + 40 + 8 + 8 = 96 of 100. One that lies wholly outside shrinks to nothing, and the
        // strips still cover the whole rectangle.
        const Vec2 min = glm::clamp(hole.Min(), rect.Min(), rect.Max());
        const Vec2 max = glm::clamp(hole.Max(), rect.Min(), rect.Max());
        rest.insert(rest.end(), {Rect::FromCorners(rect.Min(), {rect.Max().x, min.y}),
                                 Rect::FromCorners({rect.x, max.y}, rect.Max()),
                                 Rect::FromCorners({rect.x, min.y}, {min.x, max.y}),
                                 Rect::FromCorners({max.x, min.y}, {rect.Max().x, max.y})});
    }
    std::erase_if(rest, [](const Rect& rect) { return rect.width <= 0 || rect.height <= 0; });
    return rest;
}

void DrawWithin(DrawList& list, const Sprite& sprite, const Patch& patch, Color color,
                const std::vector<Rect>& rects) {
    const auto quad = QuadOf(patch.rect, patch.uv, color);
    // The patch is cut to what is left of the sheet, so where the boxes of two holes overlap, the
    // first one drawn keeps the place and the dimming is not laid on twice.
    for (const Rect& rect : rects) {
        std::vector<Vertex> piece(quad.begin(), quad.end());
        CutPolygon(piece, rect);
        list.AddPolygon(sprite, piece);
    }
}

}  // namespace

void CutOutHole::FitTo(SceneObject& object) {
    target = &object;
    Object().SetLocalScale(1);
    // Read after the local scale is reset, so it holds the parents' scale alone. The size is in
    // local units: at a scale of 1/160, a target 2 units wide needs a size of 320.
    const Vec2 scale = glm::abs(Object().WorldScale());
    if (scale.x == 0 || scale.y == 0) return;
    const Rect box = object.WorldRect();
    Object().SetPivot(Vec2{0.5f});
    Object().SetSize(box.Size() / scale);
    Object().SetPosition(box.Center());
}

bool CutOutHole::Contains(Vec2 worldPoint) const {
    const Rect box = Object().WorldRect();
    if (!box.Contains(worldPoint)) return false;
    // Dividing by the box turns its ellipse into a circle of radius 0.5. In a box of 4 by 2, a
    // point 1.5 right and 0.5 up from the centre becomes (0.375, 0.25), about 0.45 away, and is
    // inside.
    return shape == HoleShape::Rectangle || glm::length((worldPoint - box.Center()) / box.Size()) <= 0.5f;
}

void CutOutHole::Describe(Description& d) {
    d.Field("shape", shape);
    d.Field("target", target);
    d.Field("followsTarget", followsTarget);
}

void CutOutHole::OnLateUpdate() {
    if (followsTarget && target) FitTo(*target);
}

CutOut::CutOut() {
    color = kDim;
    blocksTouches = true;
}

std::vector<CutOutHole*> CutOut::Holes() const {
    std::vector<CutOutHole*> holes = Object().GetComponentsInChildren<CutOutHole>();
    std::erase_if(holes, [](const CutOutHole* hole) {
        const Rect box = hole->Object().WorldRect();
        return !hole->IsEnabled() || box.width <= 0 || box.height <= 0;
    });
    return holes;
}

bool CutOut::Contains(Vec2 worldPoint) const {
    return Graphic::Contains(worldPoint) &&
           std::ranges::none_of(Holes(),
                                [worldPoint](const CutOutHole* hole) { return hole->Contains(worldPoint); });
}

void CutOut::Draw(DrawList& list) {
    const float pixel = glm::length(ArtToWorld(list).xAxis);
    std::vector<Rect> sheet{WorldBounds()};
    for (const CutOutHole* hole : Holes()) {
        const bool isRound = hole->shape == HoleShape::Circle;
        const Rect clear = hole->Object().WorldRect();
        // A round stencil grows by 56 / 48, which puts the hole's edge halfway through the rim: a
        // hole 96 wide gets a box of 112. A rectangle grows by the rim's full width on every side,
        // so dimming starts at its edge.
        const Vec2 size = isRound ? clear.Size() * (kStencilRadius / (kStencilRadius - kRim / 2))
                                  : clear.Size() + 2 * kRim * pixel;
        const Rect box = Rect::Around(clear.Center(), size);
        const Sprite& sprite = isRound ? stencil->round : stencil->boxy;
        for (const Patch& patch : SlicedPatches(sprite, box, pixel))
            DrawWithin(list, sprite, patch, color, sheet);
        sheet = Without(sheet, box);
    }
    for (const Rect& rect : sheet) list.AddRect({}, {}, rect, color);
}
