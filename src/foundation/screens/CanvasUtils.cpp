/*
 * Takes world points to the canvas by way of the viewport, and finds the world centre of a
 * rectangle.
 */
#include "foundation/screens/CanvasUtils.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"

Vec2 CanvasUtils::CanvasToWorldPoint(const SceneObject& rect) {
    return rect.WorldRect().Center();
}

Vec2 CanvasUtils::ViewToCanvasPoint(Vec2 viewportPoint, const Canvas& canvas) {
    // On a canvas of 1000 by 500, viewport point (0.75, 0.5) becomes (250, 0).
    return canvas.Object().Size() * (viewportPoint - 0.5f);
}

Vec2 CanvasUtils::WorldToCanvasPoint(const Camera& camera, const Canvas& canvas, Vec2 worldPoint) {
    return ViewToCanvasPoint(camera.WorldToViewport(worldPoint), canvas);
}
