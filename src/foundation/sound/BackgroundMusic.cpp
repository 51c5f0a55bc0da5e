/*
 * Registers itself as the scene's music and starts muted when the stored music switch is 0. A
 * missing preference counts as on.
 */
#include "foundation/sound/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/Preferences.h"

REGISTER_COMPONENT(BackgroundMusic);

void BackgroundMusic::OnCreate() {
    MonoSingle::OnCreate();
    if (Preferences::GetInt(SoundPreference::kMusicEnabled, 1) == 0) SetMuted(true);
}

void BackgroundMusic::SetMuted(bool isMuted) {
    GetComponent<AudioSource>()->mute = isMuted;
}
