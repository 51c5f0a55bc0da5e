#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/Kinds.h"
#include "engine/scene/Component.h"

class Skeleton;

namespace Corvalis {

class Bubble;

/// The base of everything that is laid over a bubble. It is a pooled object under the bubble's hang body.
class BubbleCover : public Component {
public:
    /// Receives the name of the clip that has ended.
    using ClipEnded = std::function<void(std::string_view)>;

    /// From the moment that it is peeled until it is back in its pool.
    bool IsCoverDestroyed = false;

    /// The bubble that wears it; none once it has been peeled.
    Bubble* Host() const;
    /// Takes the `counterNum` of a tile record.
    virtual void SetParameter(int) {}
    /// What a tile record does not tell about it, for an undo to give to a newly laid cover of its kind.
    virtual int State() const { return 0; }
    virtual void RestoreState(int) {}

    virtual void OnTouch() {}
    virtual void On3Match() {}
    /// Comes off its bubble, with its burst and its "Pop" clip. False when it lies on no bubble.
    virtual bool Crush();
    /// Leaves its bubble, if that still wears it, and goes back to its pool.
    void ReturnToPool();

    /// A clip that the cover does not have ends at once. A looping one ends after every round.
    void SetAni(std::string_view name, bool loop, ClipEnded onComplete = {});
    void DelaySetAni(float delay, std::string name, bool loop, ClipEnded onComplete = {});
    void AddAni(std::string_view name, bool loop);
    float AniDuration(std::string_view name) const;
    void ActiveSkeletalAnim(bool active);
    Skeleton* SkeletalAnim() const;

    int AddSortingOrder(int amount);
    int GetSortingOrder() const;
    void SetSortingOrder(int order);
    void SetDefaultSortingOrder();

    void Describe(Description& d) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    void PlayThenLoop(std::string_view once, std::string_view loop);
    virtual bool ShowsBurst() const { return true; }

private:
    void Detach();
    void OnAnimationComplete(std::string_view name);

    ClipEnded onAniComplete;
    int defualtSortOrder = -1;
    Ref<Skeleton> skeletalAnim;
};

}  // namespace Corvalis
