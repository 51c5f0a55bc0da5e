/*
 * Binds the close button and plays a sound on coin changes; a subclass that overrides Describe or
 * OnStart must call the version here to keep both.
 */
#include "liveops/shop/OfferPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "foundation/sound/SoundPlayer.h"

void OfferPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Handler("OnCloseButtonPressed", this, &OfferPopup::OnCloseButtonPressed);
}

void OfferPopup::OnStart() {
    Popup::OnStart();
    CoinsSystem::Subscribe({this, &OfferPopup::OnCoinsChanged});
}

void OfferPopup::OnCoinsChanged() {
    SoundPlayer::PlaySoundFx(Sound::kComCoinGet);
}
