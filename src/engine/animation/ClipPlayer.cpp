/*
 * Steps through clips and blends from one to the next. When a clip ends, the queue comes first,
 * then the clip's own loop, then the clip it names as next. Apply works from the times that
 * Advance left and changes nothing in the player.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Clock.h"

namespace {

// From 350 to 10 degrees, `turn` is -20, so the result runs from -10 to 10. The sprite switches at
// once.
Pose Blended(const Pose& from, const Pose& to, float t) {
    // A part that has spun goes back the short way.
    const float turn = std::remainder(from.rotation - to.rotation, 360.0f);
    return {Lerp(from.position, to.position, t), to.rotation + turn * (1 - t),  Lerp(from.scale, to.scale, t),
            Lerp(from.color, to.color, t),       Lerp(from.alpha, to.alpha, t), to.sprite};
}

}  // namespace

void ClipPlayer::Play(const Clip& clip, bool loop) {
    queue_.clear();
    Begin({&clip, loop});
}

void ClipPlayer::Queue(const Clip& clip, bool loop) {
    isPlaying_ ? queue_.push_back({&clip, loop}) : Begin({&clip, loop});
}

void ClipPlayer::Begin(Playback playback) {
    // A clip that is replaced before it has run was never seen, so there is nothing of it to fade from.
    if (current_.time > 0 || !isPlaying_) previous_ = current_;
    current_ = playback;
    isPlaying_ = true;
}

const Clip* ClipPlayer::Advance(float seconds) {
    if (!isPlaying_) return nullptr;
    const Clip& clip = *current_.clip;
    current_.time += seconds;
    if (current_.time >= std::min(clip.fade, clip.length) - Clock::kTolerance) previous_ = {};
    if (current_.time < clip.length - Clock::kTolerance) return nullptr;

    // Time past the end is carried over: 1.03 seconds into a clip of 1 second starts the next one
    // at 0.03.
    const float over = std::max(current_.time - clip.length, 0.0f);
    // This and the cleared flag come before Begin, which then fades from the ended clip's last
    // pose, even if its length is 0.
    current_.time = clip.length;
    isPlaying_ = false;
    if (!queue_.empty()) {
        Begin({queue_.front().clip, queue_.front().loops, over});
        queue_.erase(queue_.begin());
    } else if (current_.loops) {
        // A loop of no length stops after its first round, which also keeps a zero out of fmod.
        isPlaying_ = clip.length > 0;
        current_.time = isPlaying_ ? std::fmod(over, clip.length) : 0;
    } else if (const Clip* next = FindClip(clips_, clip.next)) {
        Begin({next, next->loops, over});
    }
    return &clip;
}

void ClipPlayer::Apply(std::span<Pose> poses) const {
    if (!current_.clip) return;
    const float fade = std::min(current_.clip->fade, current_.clip->length);
    // A fade of 0 returns here, ahead of the division by it below.
    if (!previous_.clip || current_.time >= fade) return current_.clip->Apply(current_.time, poses);

    std::vector<Pose> fading(poses.begin(), poses.end());
    previous_.clip->Apply(previous_.time, fading);
    current_.clip->Apply(current_.time, poses);
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = Blended(fading[i], poses[i], current_.time / fade);
}
