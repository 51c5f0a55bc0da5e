#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

// What falling bubbles meet on their way down.

namespace Corvalis {

/// Greets a falling bubble's first bounce with a firework at `position`. Anything else is ignored.
void CelebrateBounce(const Collider& other, Vec2 position);

class FlyingBat final : public Component, public ContactListener {
    void OnContact(const Contact& contact) override { CelebrateBounce(contact.other, Object().Position()); }
};

/// Sounds when something drops into it, if it is worth anything.
class ScoreHole final : public Component, public ContactListener {
public:
    int Score = 0;

    void Describe(Description& d) override;

private:
    void OnTrigger(Collider& other) override;
};

}  // namespace Corvalis
