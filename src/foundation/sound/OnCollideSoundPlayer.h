#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "foundation/sound/SoundNames.h"

/// Marks the components whose knocks can be heard: the bubbles.
class AudibleOnImpact {
protected:
    ~AudibleOnImpact() = default;
};

/// Plays a sound when a bubble strikes its collider hard.
class OnCollideSoundPlayer final : public Component, public ContactListener {
public:
    std::string soundName{Sound::kBounceUI};

    void OnContact(const Contact& contact) override;
    void Describe(Description& d) override;
};
