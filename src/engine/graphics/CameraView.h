#pragma once

#include "engine/core/Math.h"

/// Which rectangle of the world is shown where on the screen. Screen points are pixels of the game's view
/// from its lower left; viewport points run from (0, 0) to (1, 1) over what the camera shows.
struct CameraView {
    Rect world;
    Rect screen;

    Vec2 WorldToViewport(Vec2 point) const { return (point - world.Min()) / world.Size(); }
    Vec2 ViewportToWorld(Vec2 point) const { return world.Min() + point * world.Size(); }
    Vec2 ScreenToViewport(Vec2 point) const { return (point - screen.Min()) / screen.Size(); }
    Vec2 ViewportToScreen(Vec2 point) const { return screen.Min() + point * screen.Size(); }
    Vec2 WorldToScreen(Vec2 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(ScreenToViewport(point)); }
};
