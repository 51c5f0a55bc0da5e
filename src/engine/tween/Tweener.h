#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

enum class TweenStyle { Once, Loop, PingPong };

/// A tween that a template sets up and code plays, forwards or back; Tweeners.h has the kinds. It stands
/// still while it is disabled or inactive, and stops and rewinds when its object goes back to its pool.
class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    Curve easing;
    TweenStyle style = TweenStyle::Once;
    bool unscaled = false;
    /// Plays from the beginning each time it is enabled or its object is activated.
    bool autoPlay = false;
    /// A play of style Once has reached its end, in either direction.
    Event<> finished;
    Signal<> updated;

    /// These enable it and go on from where it is, after the delay unless it is already under way.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Plays forward from the beginning.
    void Restart();
    void Stop() { isPlaying_ = false; }
    /// Jumps to where its present direction begins.
    void ResetToBeginning();
    /// Runs `action` once, at the next finish, in place of any earlier such action.
    void WhenFinished(Lifetime owner, Action action);

    bool IsPlaying() const { return isPlaying_ && IsEnabled() && use_.IsAlive(); }
    /// How far it is from its start (0) to its end (1).
    float Factor() const { return factor_; }
    void SetFactor(float factor);

    void Describe(Description& d) override;

protected:
    /// Shows the tween at an eased factor.
    virtual void Apply(float blend) = 0;

    void OnEnable() override;

private:
    void OnUpdate() override;
    void Play(bool forward);
    void ForgetEarlierUse();
    void Finish();

    Lifetime use_;
    Action whenFinished_;
    float factor_ = 0;
    float waited_ = 0;
    bool isPlaying_ = false;
    bool isForward_ = true;
    bool isEnabledByPlay_ = false;
};
