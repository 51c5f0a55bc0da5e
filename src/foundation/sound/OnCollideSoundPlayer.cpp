/*
 * Two ways lead to a knock: a physics contact, or a call for a bubble whose path bounces without
 * one. Both pass the same test of speed and audibility.
 */
#include "foundation/sound/OnCollideSoundPlayer.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/sound/WallKnock.h"

REGISTER_COMPONENT(OnCollideSoundPlayer);

namespace {

constexpr float kLoudSpeed = 5;

/// A bubble that strikes hard enough.
bool IsHeard(const SceneObject& other, Vec2 relativeVelocity) {
    // The limit itself is silent: (3, 4) has length 5 and is not heard, (4, 4) with about 5.7 is.
    // Parents are searched too, so the collider may sit on a child of the bubble.
    return glm::length(relativeVelocity) > kLoudSpeed && other.GetComponentInParent<AudibleOnImpact>();
}

}  // namespace

void OnCollideSoundPlayer::Describe(Description& d) {
    d.Field("soundName", soundName);
}

void OnCollideSoundPlayer::OnContact(const Contact& contact) {
    if (IsHeard(contact.other.Object(), contact.relativeVelocity)) SoundPlayer::PlaySoundFx(soundName);
}

void KnockNearestSoundPlayer(const SceneObject& knocker, Vec2 velocity) {
    const OnCollideSoundPlayer* nearest = nullptr;
    // Measures sideways distance alone; a difference in height does not count.
    const auto across = [&](const OnCollideSoundPlayer& player) {
        return std::abs(player.Object().Position().x - knocker.Position().x);
    };
    for (const OnCollideSoundPlayer* player : World::Get().FindComponents<OnCollideSoundPlayer>()) {
        // Players that are switched off are passed over. On a tie the one found first stays.
        if (player->IsActiveAndEnabled() && (!nearest || across(*player) < across(*nearest)))
            nearest = player;
    }
    if (nearest && IsHeard(knocker, velocity)) SoundPlayer::PlaySoundFx(nearest->soundName);
}
