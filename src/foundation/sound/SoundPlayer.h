#pragma once

#include <string_view>

#include "foundation/sound/SoundNames.h"

class AudioClip;

/// The preferences behind the switches in the settings; each is 1 when on.
namespace SoundPreference {
inline constexpr std::string_view kSoundEnabled = "sound_enabled";
inline constexpr std::string_view kMusicEnabled = "music_enabled";
inline constexpr std::string_view kPushEnabled = "push_enabled";
/// How many more of a clip may start while it is playing.
inline constexpr std::string_view kClipLimit = "MAX_ASC";
}  // namespace SoundPreference

/// Plays sounds from anywhere, through the scene's sound system. In a scene without one it does nothing.
class SoundPlayer {
public:
    /// Looks up the scene's sound system.
    static void Initialize();

    static void PlaySoundFx(std::string_view soundName);
    /// Reports that one playing of the clip has ended.
    static void KillSound(const AudioClip& clip);
    static void SetSoundEnabled(bool isEnabled);
    static void SetMusicEnabled(bool isEnabled);
};
