/*
 * Tiles a pattern over the bars between the game's view and the window's edges, then lays a fading
 * shade and a solid trim along each view edge that has a bar beyond it.
 */
#include "engine/window/Backdrop.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Patches.h"

namespace {

constexpr std::string_view kPattern = "ui/backdrop";
constexpr Color kTrim = Color::FromRgb(0xffc94d);
constexpr Color kShade = Color::FromRgb(0x08031f, 0.6f);
// In canvas units.
constexpr float kTrimWidth = 6;
constexpr float kShadeWidth = 90;

/// A strip along an edge of the view, whose colour changes on its way outward.
void AddStrip(DrawList& list, const Rect& view, Vec2 outward, float width, Color inner, Color outer) {
    const Vec2 middle = view.Center() + outward * view.Size() / 2.0f;
    const Vec2 along = Vec2{outward.y, outward.x} * view.Size() / 2.0f;
    list.AddQuad({}, {Vertex{.position = middle - along, .color = inner},
                      Vertex{.position = middle + along, .color = inner},
                      Vertex{.position = middle + along + outward * width, .color = outer},
                      Vertex{.position = middle - along + outward * width, .color = outer}});
}

}  // namespace

void DrawBackdrop(DrawList& list) {
    const Rect window = Rect::FromCorners(Vec2{0}, Display::WindowSize());
    list.Begin({window, window}, window.Size());
    Rect view = Display::ViewInWindow();
    // The view is given from the window's top, but this list counts from the bottom: in a window
    // 1000 high, a view from 20 to 920 gets y = 80.
    view.y = window.height - view.Max().y;
    const float unit = view.width / Canvas::kWidth;
    const Sprite pattern = Sprite::Find(kPattern);

    for (const Vec2 outward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 shift = outward * (view.Size() + window.Size()) / 2.0f;
        // A window-sized rectangle against one edge of the view, which is then cut to the window.
        // With a view 600 wide centred in a window 1000 wide, the right one starts at 800 and is
        // cut at 1000; with no bar, nothing is left and the side is skipped.
        const Rect beyond = Rect::Around(view.Center() + shift, window.Size());
        const Vec2 min = glm::max(beyond.Min(), window.Min()), max = glm::min(beyond.Max(), window.Max());
        if (min.x >= max.x || min.y >= max.y) continue;
        for (const Patch& tile : TiledPatches(pattern, Rect::FromCorners(min, max), unit)) {
            list.AddRect(pattern, {}, tile.rect, kWhite, tile.uv);
        }
        // The shade goes first, so that the narrower trim covers its inner end.
        AddStrip(list, view, outward, kShadeWidth * unit, kShade, kShade.WithAlpha(0));
        AddStrip(list, view, outward, kTrimWidth * unit, kTrim, kTrim);
    }
}
