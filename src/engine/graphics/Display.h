#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// The screen as the game sees it: the view, which is the middle of the window narrowed to the shape of a
/// phone. Screen points are its pixels, from the lower left. Without a window it is 1080 by 1920.
namespace Display {

int Width();
int Height();
Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// Raised after the size or the safe area has changed, when the canvases have already followed.
Signal<>& Resized();

// For whatever stands in for the device.

void SetWindowSize(int width, int height);
Vec2 WindowSize();
/// Where the view lies in the window, in pixels from the top left.
Rect ViewInWindow();
/// From pixels of the window, counted from its top left, to a screen point, and back.
Vec2 WindowToScreen(Vec2 point);
Vec2 ScreenToWindow(Vec2 point);
void SetSafeInsets(float left, float top, float right, float bottom);

}  // namespace Display
