#pragma once

#include "engine/core/Math.h"

class Camera;
class Canvas;
class SceneObject;

/// Points between the world, the viewport and the canvas. Canvas points count from the canvas's centre.
namespace CanvasUtils {

/// The centre of an interface rectangle, in the world.
Vec2 CanvasToWorldPoint(const SceneObject& rect);
Vec2 ViewToCanvasPoint(Vec2 viewportPoint, const Canvas& canvas);
Vec2 WorldToCanvasPoint(const Camera& camera, const Canvas& canvas, Vec2 worldPoint);

}  // namespace CanvasUtils
