#pragma once

// How long each part of a turn takes, as the scene plays it. The scene's routines wait these times and the
// turn model schedules its events by them, so the two keep the same pace.

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace Corvalis::TurnPace {

/// From the landing to the start of the resolution.
inline constexpr float kPauseBeforeResolving = 0.01f;
/// A turn raises the combo only if it scores within this time of the start of its resolution.
inline constexpr float kComboWindow = 0.4f;
/// Each wait between two pops of a sequence is this much of the one before, and never shorter than
/// `kShortestPopDelay`.
inline constexpr float kPopSpeedUp = 0.9f;
inline constexpr float kShortestPopDelay = 0.015f;
/// After a sequence's islands have fallen and its flights have landed.
inline constexpr float kPauseAfterPops = 0.01f;
/// Loose bubbles show that they are coming loose for this long before they fall.
inline constexpr float kPauseBeforeFall = 0.04f;
/// The flight of a spark, a fireball's copy or a bat.
inline constexpr float kFlightSeconds = 0.8f;
/// A colour bubble swells for this long before it bursts.
inline constexpr float kSwellSeconds = 0.05f;
/// A void turned into a bubble waits this long before its group pops, and its chain this long after.
inline constexpr float kPauseBeforeVoidChain = 0.5f;
inline constexpr float kPauseAfterVoidChain = 0.2f;

/// What acts once a turn after a pause (an arrow that turns) waits this long after the rest has acted.
inline constexpr float kPauseBeforeLateActs = 0.25f;

/// The board glides this long to bring its lowest row into view.
inline constexpr float kScrollSeconds = 0.5f;

/// A falling bubble is pushed up and to one side, and falls with this much of the world's gravity.
inline constexpr float kFallGravityScale = 1.5f;
inline constexpr float kLeastSidePush = 0.5f;
inline constexpr float kMostSidePush = 1.0f;
inline constexpr float kLeastUpPush = 1.0f;
inline constexpr float kMostUpPush = 1.5f;
/// The world's gravity (the physics settings say the same).
inline constexpr float kGravity = -9.81f;
/// A fall has landed once it is below the launcher and going down, or after this long.
inline constexpr float kLongestFall = 2;

/// The frames that a wait of so many seconds takes: at least one, since a routine waits into the next frame.
inline int Frames(float seconds) {
    return std::max(1, static_cast<int>(std::ceil((seconds - Clock::kTolerance) / Clock::kStep)));
}

/// The frames from the start of a fall to its landing: it falls from `height` above the launcher after an
/// upward push of `up`, one physics step a frame.
inline int FallFrames(float height, float up) {
    float y = height, velocity = up, waited = 0;
    int frames = 0;
    while (waited <= kLongestFall) {
        velocity += Clock::kStep * kGravity * kFallGravityScale;
        y += Clock::kStep * velocity;
        ++frames;
        waited += Clock::kStep;
        if (y < 0 && velocity <= 0) break;
    }
    return frames;
}

}  // namespace Corvalis::TurnPace
