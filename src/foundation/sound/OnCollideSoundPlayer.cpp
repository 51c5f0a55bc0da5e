#include "foundation/sound/OnCollideSoundPlayer.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundPlayer.h"

REGISTER_COMPONENT(OnCollideSoundPlayer);

namespace {
constexpr float kLoudSpeed = 5;
}

void OnCollideSoundPlayer::Describe(Description& d) {
    d.Field("soundName", soundName);
}

void OnCollideSoundPlayer::OnContact(const Contact& contact) {
    if (glm::length(contact.relativeVelocity) <= kLoudSpeed) return;
    if (contact.other.Object().GetComponentInParent<AudibleOnImpact>()) SoundPlayer::PlaySoundFx(soundName);
}
