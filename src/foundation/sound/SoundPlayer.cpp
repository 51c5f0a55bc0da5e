/*
 * Forwards each call to the sound system that `Initialize` last found, so callers need no
 * reference of their own.
 */
#include "foundation/sound/SoundPlayer.h"

#include "engine/scene/World.h"
#include "foundation/sound/SoundSystem.h"

namespace {
Ref<SoundSystem> soundSystem;
}

void SoundPlayer::Initialize() {
    // The other calls do not repeat this lookup, so it has to run again once another scene brings
    // its own system.
    soundSystem = World::Get().FindComponent<SoundSystem>();
}

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    if (soundSystem) soundSystem->PlaySoundFx(soundName);
}

void SoundPlayer::KillSound(const AudioClip& clip) {
    if (soundSystem) soundSystem->KillSound(clip);
}

void SoundPlayer::SetSoundEnabled(bool isEnabled) {
    // Without a system the preference is not written either.
    if (soundSystem) soundSystem->SetSoundEnabled(isEnabled);
}

void SoundPlayer::SetMusicEnabled(bool isEnabled) {
    if (soundSystem) soundSystem->SetMusicEnabled(isEnabled);
}
