#pragma once

#include <span>
#include <vector>

#include "engine/animation/Clip.h"

/// Keeps the time of one clip after another. Advancing is only arithmetic; poses are worked out when asked
/// for.
class ClipPlayer {
public:
    ClipPlayer() = default;
    /// The clips must outlive it.
    explicit ClipPlayer(std::span<const Clip> clips) : clips_(clips) {}

    /// Drops the queue.
    void Play(const Clip& clip, bool loop);
    /// Plays when what is playing and queued has ended; a loop first finishes its round.
    void Queue(const Clip& clip, bool loop);
    /// Gives the clip that came to its end, or to the end of a round, if one did.
    const Clip* Advance(float seconds);

    /// A clip that has ended stays current, and holds its last pose.
    const Clip* Current() const { return current_.clip; }
    bool IsPlaying() const { return isPlaying_; }
    /// Lays the present moment over `poses`, which come in at rest.
    void Apply(std::span<Pose> poses) const;

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loops = false;
        float time = 0;
    };

    void Begin(Playback playback);

    std::span<const Clip> clips_;
    Playback current_;
    /// What is being faded out, held at the moment when it was replaced.
    Playback previous_;
    std::vector<Playback> queue_;
    bool isPlaying_ = false;
};
