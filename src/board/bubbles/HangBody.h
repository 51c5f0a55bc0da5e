#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Body;

namespace Corvalis {

/// The part of a bubble that moves: it rests at its anchor, wobbles on a spring, or flies free.
///
/// Nearly all of a board is at rest, so it enters the physics simulation only while it wobbles or flies.
class HangBody final : public Component {
public:
    /// Brings it to rest at the anchor. Sprung, it answers kicks.
    void Rest(bool isSprung);
    bool IsSprung() const { return isSprung_; }
    /// Sets it bobbing, if it is sprung.
    void Kick(Vec2 velocity);
    /// Glides from a point of the world to the anchor.
    void SlideFrom(Vec2 position, float seconds);
    /// Lets go of the anchor.
    void Release(Vec2 velocity, float gravityScale);
    Vec2 Velocity() const;

    bool IsSolid() const { return isSolid_; }
    void SetSolid(bool isSolid);

private:
    void OnEnable() override;
    Body& Simulate(Vec2 velocity);
    void SwitchCollider();
    Routine SettleLater();

    Ref<Body> body_;
    Tween slide_;
    bool isSprung_ = false;
    bool isFree_ = false;
    bool isSolid_ = true;
};

}  // namespace Corvalis
