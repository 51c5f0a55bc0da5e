/*
 * Subscribes two sound effects to the popup's events on creation; with no popup, or while disabled
 * at that moment, it subscribes neither.
 */
#include "foundation/ui/PopupSounds.h"

#include "foundation/screens/Popup.h"
#include "foundation/sound/SoundPlayer.h"

REGISTER_COMPONENT(PopupSounds);

void PopupSounds::OnCreate() {
    Popup* popup = GetComponent<Popup>();
    if (!popup || !IsEnabled()) return;
    popup->OnOpen.Add(this, [] { SoundPlayer::PlaySoundFx(Sound::kComPopupOpen); });
    popup->OnClose.Add(this, [] { SoundPlayer::PlaySoundFx(Sound::kComPopupClose); });
}
