#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

/// A pooled player of one sound effect.
class SoundFx final : public Component {
public:
    /// Plays the clip, and returns to the pool shortly after its end.
    void Play(const AudioClip& clip);
    void KillSoundFx();
    /// Cuts the sound short.
    void KillSoundFxManual();

private:
    void OnCreate() override;
    Routine KillAfter(float seconds);

    Ref<AudioSource> audioSource;
};
