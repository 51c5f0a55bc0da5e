#pragma once

#include "engine/scene/SceneObject.h"

class Canvas;

/// The edges of a rectangle in screen pixels, counted from the lower left.
struct ScreenEdges {
    int left = 0, right = 0, top = 0, bottom = 0;

    bool operator==(const ScreenEdges&) const = default;
};

/// Operations on the rectangles of interface objects.
namespace Extensions {

// Each sets the distance of one edge from its anchor, inward.
void SetLeft(SceneObject& rt, float left);
void SetRight(SceneObject& rt, float right);
void SetTop(SceneObject& rt, float top);
void SetBottom(SceneObject& rt, float bottom);

/// The nearest canvas above the object, not counting its own.
Canvas* GetCanvas(const SceneObject& transform);
Vec2 GetLocalPositionFromRoot(const SceneObject& transform);
/// Where the rectangle lies on the screen, with a small inset. Throws unless it is on a canvas that fits the
/// view.
ScreenEdges ToScreenSpace(const SceneObject& transform);

}  // namespace Extensions
