#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Corvalis {

class Bubble;

/// On every bubble: turns it, once detached, into a body that drops or flies, scores and goes back to its
/// pool.
class Falling final : public Component {
public:
    using Completion = std::function<void(Bubble&)>;
    /// Held until the bubble has been scored, so that whoever waits for the score can tell when it is in.
    using ScoreTicket = std::shared_ptr<void>;

    bool isFalling() const { return falling; }

    /// Drops it with the push that its fall's turn drew: `push.x` aside, `push.y` up.
    void Fall(Vec2 push, ScoreTicket scoreOwed = {});
    /// Throws it. After a win it pops for a bonus `destroySec` later; 0 stands for the usual time. A bubble
    /// falls once in each use.
    void Fire(float forceX, float forceY, bool trail, bool longTrail, float destroySec,
              Completion onComplete = {});
    /// Fires it as a firework after a win: its pop earns the bonus alone, and scores nothing as a pop.
    void FireAsFirework(Vec2 velocity, float fuse, ScoreTicket scoreOwed);
    /// Stops the bubble's tweens and its fall's bookkeeping, for when the board is torn down.
    void ForceStopAllRoutines();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OweScore(ScoreTicket scoreOwed);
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
    bool isFirework_ = false;
    ScoreTicket scoreOwed_;
    Ref<SceneObject> trail_;
    Completion onComplete_;
};

}  // namespace Corvalis
