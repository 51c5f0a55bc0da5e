/*
 * Sets an object's edges one at a time and works out where it lies relative to the root or on the
 * screen. The setters write back the three offsets they do not change, since SetOffsets takes both
 * corners.
 */
#include "foundation/util/Extensions.h"

#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"

void Extensions::SetLeft(SceneObject& rt, float left) {
    rt.SetOffsets({left, rt.OffsetMin().y}, rt.OffsetMax());
}

void Extensions::SetRight(SceneObject& rt, float right) {
    // Counted inwards from the right edge, hence the sign: 20 stores -20. SetTop does the same.
    rt.SetOffsets(rt.OffsetMin(), {-right, rt.OffsetMax().y});
}

void Extensions::SetTop(SceneObject& rt, float top) {
    rt.SetOffsets(rt.OffsetMin(), {rt.OffsetMax().x, -top});
}

void Extensions::SetBottom(SceneObject& rt, float bottom) {
    rt.SetOffsets({rt.OffsetMin().x, bottom}, rt.OffsetMax());
}

Canvas* Extensions::GetCanvas(const SceneObject& transform) {
    // Starts at the parent, so a canvas on the object itself is passed over.
    return transform.Parent() ? transform.Parent()->GetComponentInParent<Canvas>() : nullptr;
}

Vec2 Extensions::GetLocalPositionFromRoot(const SceneObject& transform) {
    Vec2 sum{0};
    // Stops at the object without a parent, whose own position adds nothing.
    for (const SceneObject* object = &transform; object->Parent(); object = object->Parent()) {
        sum += object->Parent()->ToLocal(object->Position());
    }
    return sum;
}

ScreenEdges Extensions::ToScreenSpace(const SceneObject& transform) {
    Canvas* canvas = GetCanvas(transform);
    // An object under no canvas throws as well.
    if (!canvas || !canvas->Root().fitsView) {
        throw std::invalid_argument(
            "Only apply for render mode [Screen Space - Overlay] and [Screen Space - Camera].");
    }
    constexpr int kInset = 5;
    const CameraView view = Camera::MainView();
    const Rect world = transform.WorldRect();
    const glm::ivec2 min = glm::round(view.WorldToScreen(world.Min()));
    const glm::ivec2 max = glm::round(view.WorldToScreen(world.Max()));
    // Corners at (100, 200) and (300, 260) give left 100, right 295, top 265 and bottom 205.
    return {.left = min.x, .right = max.x - kInset, .top = max.y + kInset, .bottom = min.y + kInset};
}
