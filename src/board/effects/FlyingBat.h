#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Corvalis {

/// Greets a falling bubble's first bounce with a firework at `position`. Anything else is ignored.
void CelebrateBounce(const Collider& other, Vec2 position);

class FlyingBat final : public Component, public ContactListener {
    void OnContact(const Contact& contact) override { CelebrateBounce(contact.other, Object().Position()); }
};

}  // namespace Corvalis
