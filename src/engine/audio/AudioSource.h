#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, until it ends or the source is disabled. It behaves the same, in silence, when
/// there is no sound device.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// For music: read from the file as it plays. Only one source is streamed at a time.
    bool streamed = false;
    /// Plays each time it is enabled, from that frame's update on, so that it can be muted first.
    bool autoPlay = false;
    /// From 0 to 1. This and `mute` may be set while it plays.
    float volume = 1;
    bool mute = false;

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying_; }

    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    float Loudness() const { return mute ? 0 : volume; }
    void StartVoice();

    AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
    float played_ = 0;
    bool isPlaying_ = false;
    bool isVoiceDue_ = false;
};
