#pragma once

#include "engine/core/Math.h"

class Collider;

struct Contact {
    Collider& other;
    /// The other's velocity less this one's, just before they met.
    Vec2 relativeVelocity;
};

/// A component that also derives from this hears of what begins to touch the colliders on its object. The
/// calls come after the physics step, so they may deactivate, pool or destroy anything.
class ContactListener {
public:
    /// Two solid colliders met.
    virtual void OnContact(const Contact&) {}
    /// Two colliders overlap, of which at least one is a trigger.
    virtual void OnTrigger(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};
