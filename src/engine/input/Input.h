#pragma once

#include "engine/core/Math.h"

/// What the player is doing in this frame: one pointer, a wheel and the back key. Positions are in view
/// pixels, from the bottom left.
namespace Input {

Vec2 PointerPosition();
bool PointerWentDown();
/// From the frame in which the pointer goes down up to, but not including, the one in which it goes up.
bool IsPointerHeld();
bool PointerWentUp();
/// The pointer went up in this frame because the press was taken away, not because the player let go.
bool PointerWasCancelled();
/// Notches turned in this frame; away from the player is positive.
float Wheel();
bool BackPressed();
/// F1 on a keyboard.
bool ShortcutPressed();

// The window and the playtest tool report here, at any time. Reports wait in a queue, so that however fast
// they come every press has a frame of its own going down, at least one being held, and one going up.

void ReportPress(Vec2 position);
void ReportMove(Vec2 position);
void ReportRelease(Vec2 position);
void ReportWheel(float notches);
void ReportBack();
void ReportShortcut();
/// Drops whatever has not been seen yet, and takes away a held press.
void Cancel();
bool HasWaitingReports();

/// The engine's step.
void BeginFrame();

}  // namespace Input
