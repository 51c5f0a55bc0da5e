#pragma once

#include <chrono>
#include <cstdint>

/// The frame clock, in seconds. It moves only when the engine steps.
namespace Clock {

/// The length of every step of the running game, and of every physics step.
inline constexpr float kStep = 1.0f / 60;
/// Sums of frame lengths are not exact; without this slack a whole number of frames could take one more.
inline constexpr float kTolerance = 1e-4f;

/// This frame's length in game time, which the time scale slows or stops.
float Delta();
float UnscaledDelta();
/// Game time since the start.
double Now();
/// Real time since the start, time spent in the background included.
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

void BeginFrame(float seconds);
/// Lets real time pass without a frame, as it does while the game is in the background.
void Skip(double seconds);

}  // namespace Clock

/// A date and time of day. Which zone it is in is up to its user.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The calendar clock. Nothing else in the game asks the system for the date.
namespace WallClock {

DateTime UtcNow();
/// What the device's own clock shows.
DateTime LocalNow();
/// From now on the date is `utcNow` plus the frame clock's real time, and the device's zone is UTC.
void Simulate(DateTime utcNow);

}  // namespace WallClock
