#pragma once

class AudioClip;

/// The sound output. Until it is opened, and on a machine that has none, everything here is silent. It closes
/// with the engine.
namespace AudioDevice {

/// Returns at once; the device opens in the background. Call it after the window has been made.
void Open();
bool IsReady();
void SetPaused(bool paused);

/// Names one playing of a clip; it means nothing once that has ended.
using Voice = int;
inline constexpr Voice kNoVoice = 0;

/// Plays from memory, beside whatever else is playing.
Voice Play(const AudioClip& clip, bool loop, float volume);
/// Plays from the file, in place of any other stream.
Voice Stream(const AudioClip& clip, bool loop, float volume);
void SetVolume(Voice voice, float volume);
void Stop(Voice voice);

}  // namespace AudioDevice
