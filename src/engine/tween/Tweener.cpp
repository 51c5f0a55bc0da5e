/*
 * Moves a factor between 0 and 1 over time and hands its eased value to Apply, which each kind of
 * tweener defines. Play sets the direction and enables the component; OnUpdate then spends each
 * frame on the delay first and on travel after it, and the style decides what happens at an end.
 * State belongs to one use of the object, and ForgetEarlierUse clears what an earlier one left.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Clock.h"

void Tweener::Describe(Description& d) {
    d.Field("duration", duration);
    d.Field("delay", delay);
    d.Field("easing", easing);
    d.Field("style", style);
    d.Field("unscaled", unscaled);
    d.Field("autoPlay", autoPlay);
    d.Field("finished", finished);
    d.Handler("PlayForward", this, &Tweener::PlayForward);
    d.Handler("PlayReverse", this, &Tweener::PlayReverse);
    d.Handler("Restart", this, &Tweener::Restart);
}

void Tweener::OnEnable() {
    // Play enables the component itself; without the flag, autoPlay would turn a PlayReverse into
    // a restart.
    if (autoPlay && !isEnabledByPlay_) Restart();
}

void Tweener::ForgetEarlierUse() {
    if (!use_.IsAlive()) {
        isPlaying_ = false;
        isForward_ = true;
        factor_ = 0;
        whenFinished_ = nullptr;
    }
    use_ = this;
}

void Tweener::Play(bool forward) {
    ForgetEarlierUse();
    // Must come before isPlaying_ is set. Turning round in mid-play does not wait for the delay
    // again.
    if (!IsPlaying()) waited_ = 0;
    isPlaying_ = true;
    isForward_ = forward;
    isEnabledByPlay_ = true;
    SetEnabled(true);
    isEnabledByPlay_ = false;
}

void Tweener::Restart() {
    // Comes first, because ResetToBeginning picks its end by the direction.
    PlayForward();
    ResetToBeginning();
}

void Tweener::ResetToBeginning() {
    ForgetEarlierUse();
    waited_ = 0;
    SetFactor(isForward_ ? 0 : 1);
}

void Tweener::SetFactor(float factor) {
    ForgetEarlierUse();
    factor_ = Clamp01(factor);
    Apply(easing.Evaluate(factor_));
}

void Tweener::WhenFinished(Lifetime owner, Action action) {
    ForgetEarlierUse();
    whenFinished_ = action ? Bind(owner, std::move(action)) : Action();
}

void Tweener::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    const float wait = std::clamp(delay - waited_, 0.0f, seconds);
    waited_ += wait;
    // The delay took the whole frame, or no time passed at all.
    if (wait == seconds) return;

    // Measured from where the present direction begins: in reverse, a factor of 0.75 has travelled
    // 0.25.
    float travelled = (isForward_ ? factor_ : 1 - factor_) + (duration > 0 ? (seconds - wait) / duration : 1);
    const bool isAtEnd = travelled >= 1 - Clock::kTolerance;
    // Travel of 1.15 carries 0.15 into the next round. Loop goes on from 0.15, while PingPong
    // turns round and stands at 0.85.
    if (isAtEnd) travelled = style == TweenStyle::Once ? 1 : std::fmod(std::max(travelled - 1, 0.0f), 1.0f);
    if (isAtEnd && style == TweenStyle::PingPong) isForward_ = !isForward_;
    SetFactor(isForward_ ? travelled : 1 - travelled);
    updated.Invoke();
    if (isAtEnd && style == TweenStyle::Once) Finish();
}

void Tweener::Finish() {
    isPlaying_ = false;
    // Taken out before anything is called, so a handler can start a new play and set its own
    // action without losing it here.
    const Action once = std::exchange(whenFinished_, nullptr);
    finished.Invoke();
    if (once) once();
}
