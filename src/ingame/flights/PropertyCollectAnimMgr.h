#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingle.h"

class ObjectPool;

namespace Corvalis {

class Bubble;

/// What can fly. Besides these, every booster and jolt flies under the name by which it is granted.
namespace FlightKind {
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kDiamond = "YellowDiamond";
inline constexpr std::string_view kFalling = "Falling";
}  // namespace FlightKind

/// Flies rewards and bubbles to the counters that they feed. Flights may overlap freely. Each flight of icons
/// holds one lock on the screen's input until its last icon lands, and none outlives the scene.
class PropertyCollectAnimMgr final : public MonoSingle<PropertyCollectAnimMgr> {
public:
    static constexpr int kMostIcons = 20;

    /// One line of a reward, at its place in the world.
    struct RewardObjInfo {
        Vec2 pos{0};
        std::string type;
        int amount = 0;
    };

    Ref<SceneObject> goldTargetPos, ballTargetPos, fallingTargetPos;
    /// Where freed friends go; without it, to the coins' target.
    Ref<SceneObject> friendTargetPos;

    /// `onOneComplete` runs as each icon lands, and `onComplete` after the last, with the lock given back.
    /// With nothing to fly (no amount, or a kind without a picture), `onComplete` runs at once.
    void Collect(Vec2 start, std::string_view type, int amount, Action onComplete = {},
                 Action onOneComplete = {});
    void Collect(Vec2 start, Vec2 target, std::string_view type, int amount, Action onComplete = {},
                 Action onOneComplete = {});
    /// A flight for each line; coins fly as one icon for every ten.
    void Collect(const std::vector<RewardObjInfo>& lines, Action onComplete = {}, Action onOneComplete = {});
    /// A handful of coins from the middle of the world.
    void Collect();
    Vec2 TargetPos(std::string_view type) const;

    /// The icons that have been asked for and have not landed.
    int ActiveCount() const { return activeCount_; }
    static int CurrentFlyingBubbleCount() { return Inst ? Inst->flyingBubbleCount_ : 0; }
    static bool IsCollectInProgress() { return Inst && Inst->activeCount_ + Inst->flyingBubbleCount_ > 0; }

    // BubbleClones.cpp. A clone that a restart sweeps off the board never arrives.

    static void BubbleCloneToScoreEffect(Bubble& bubble, Action onComplete = {});
    /// Raises "OneBubbleFallingComplete" on arrival.
    static void BubbleCloneToFalling(Bubble& bubble, Action onComplete = {});

    // Simple moves between points of the world. They start by themselves.

    static Tween CreateSimpleTweenMove(Vec2 start, Vec2 target, SceneObject& object, Action onComplete = {});
    static Tween CreateSimpleTweenScale(float from, float to, float duration, Ease ease, SceneObject& object,
                                        Action onComplete = {});
    static Tween SimplePathMove(Vec2 start, Vec2 target, SceneObject& object, Action onComplete = {});
    static float SimpleMoveSeconds(Vec2 start, Vec2 target);

    void Describe(Description& d) override;

private:
    struct Flight;

    void Launch(const RewardObjInfo& line, Vec2 target, float delay, Action onComplete, Action onOneComplete);
    Routine eCollect(std::shared_ptr<Flight> flight, float delay);
    Routine FlyIcon(std::shared_ptr<Flight> flight);
    void Land(Flight& flight);
    Routine FlyClone(Ref<Bubble> clone, Vec2 start, Vec2 target, Action onArrival);

    Ref<ObjectPool> iconPool;
    Ref<ObjectPool> goldParticlePool, ballParticlePool;

    int activeCount_ = 0;
    int flyingBubbleCount_ = 0;
};

}  // namespace Corvalis
