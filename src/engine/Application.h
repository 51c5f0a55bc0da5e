#pragma once

#include "engine/core/Signal.h"

/// What game code asks of, and hears from, the program that runs it.
namespace Application {

/// Ends the game after this frame.
void Quit();
bool IsQuitRequested();
/// True once the game has begun to shut down.
bool IsQuitting();
bool IsPaused();

/// The most frames to draw in a second. The game steps at Clock::kStep whatever this is.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Raised when a frame's work is done, and after the pause and quit hooks: the moment to commit what changed.
Signal<>& WorkDone();

}  // namespace Application
