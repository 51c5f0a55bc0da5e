/*
 * Times a clip by adding up unscaled frame time in OnUpdate instead of asking the device, so it
 * ends at the same point with or without sound. OnEnable only marks a voice as due, which the next
 * OnUpdate starts; Play starts one at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Description& d) {
    d.Field("clip", clip);
    d.Field("loop", loop);
    d.Field("streamed", streamed);
    d.Field("autoPlay", autoPlay);
    d.Field("volume", volume);
    d.Field("mute", mute);
}

void AudioSource::OnEnable() {
    if (!autoPlay || !clip || isPlaying_) return;
    played_ = 0;
    isPlaying_ = isVoiceDue_ = true;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActiveInScene()) return;
    played_ = 0;
    isPlaying_ = true;
    StartVoice();
}

void AudioSource::Stop() {
    // The voice is forgotten as it is stopped, so a second Stop does nothing.
    AudioDevice::Stop(std::exchange(voice_, AudioDevice::kNoVoice));
    isPlaying_ = false;
}

void AudioSource::StartVoice() {
    // A loop joins in once the device is ready; a single sound that late would be out of place.
    const bool isDeviceReady = AudioDevice::IsReady();
    isVoiceDue_ = loop && !isDeviceReady;
    if (isDeviceReady) voice_ = (streamed ? AudioDevice::Stream : AudioDevice::Play)(clip, loop, Loudness());
}

void AudioSource::OnUpdate() {
    if (!isPlaying_) return;
    if (isVoiceDue_) StartVoice();
    AudioDevice::SetVolume(voice_, Loudness());
    played_ += Clock::UnscaledDelta();
    // A clip of length 0 ends at its first update, unless it loops.
    isPlaying_ = loop || played_ < clip.Length();
}
