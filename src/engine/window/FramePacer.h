#pragma once

/// Turns the uneven times between frames into whole steps. Without it, a display whose rate is the game's own
/// would by chance get no step in one frame and two in the next.
class FramePacer {
public:
    /// The seconds to give the engine for a frame that came `elapsed` after the last. Over time, the two add
    /// up to the same.
    double Take(double elapsed, int stepsPerFrame = 1);

private:
    double owed_ = 0;
};
