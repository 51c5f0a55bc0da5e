/*
 * Lets a template's events play sounds without code of their own; every handler ends in `Play`,
 * which hands the name to `SoundPlayer`.
 */
#include "foundation/sound/PlaySound.h"

#include "engine/data/Description.h"
#include "foundation/sound/SoundPlayer.h"

REGISTER_COMPONENT(PlaySound);

void PlaySound::Describe(Description& d) {
    d.Field("soundOnEnable", soundOnEnable);
    // The one handler that takes its sound name from the event; the three below have theirs fixed.
    d.Handler("Play", this, &PlaySound::Play);
    d.Handler("PopupOpenSFX", this, &PlaySound::PopupOpenSFX);
    d.Handler("PopupCloseSFX", this, &PlaySound::PopupCloseSFX);
    d.Handler("BtnSFX", this, &PlaySound::BtnSFX);
}

void PlaySound::OnEnable() {
    // An empty name is skipped here, before any lookup.
    if (!soundOnEnable.empty()) Play(soundOnEnable);
}

void PlaySound::Play(std::string_view soundName) {
    SoundPlayer::PlaySoundFx(soundName);
}

void PlaySound::PopupOpenSFX() {
    Play(Sound::kComPopupOpen);
}

void PlaySound::PopupCloseSFX() {
    Play(Sound::kComPopupClose);
}

void PlaySound::BtnSFX() {
    Play(Sound::kComBtn);
}
