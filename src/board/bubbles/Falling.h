#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Corvalis {

class Bubble;

/// On every bubble: turns it, once detached, into a body that drops or flies, scores and goes back to its
/// pool.
class Falling final : public Component {
public:
    using Completion = std::function<void(Bubble&)>;

    bool isFalling() const { return falling; }

    /// Drops it with a small push to either side.
    void Fall();
    /// Throws it. After a win it pops for a bonus `destroySec` later; 0 stands for the usual time. A bubble
    /// falls once in each use.
    void Fire(float forceX, float forceY, bool trail, bool longTrail, float destroySec,
              Completion onComplete = {});
    /// Stops the bubble's tweens and its fall's bookkeeping, for when the board is torn down.
    void ForceStopAllRoutines();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine FadeOut();
    Routine PopForBonusAfter(float seconds);
    Routine RemoveOnLanding();
    void PopForBonus();
    bool HasLanded() const;
    void Finish();
    void ReleaseTrail();

    Ref<Bubble> bubble;
    bool falling = false;
    bool owesBonus_ = false;
    Ref<SceneObject> trail_;
    Completion onComplete_;
};

}  // namespace Corvalis
