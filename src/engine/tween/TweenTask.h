#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/tween/Curve.h"

/// The state behind a Tween or a Sequence. Game code uses those instead.
class TweenTask {
public:
    /// A new task, which runs from the next round of tweens on.
    static std::shared_ptr<TweenTask> Start(Lifetime target);
    static void AdvanceAll();
    /// The running tasks, those inside sequences included.
    static std::vector<std::shared_ptr<TweenTask>> All();

    Lifetime target;
    Lifetime owner;
    float duration = 0;
    float delay = 0;
    /// Negative for ever.
    int plays = 1;
    bool isYoyo = false;
    bool isUnscaled = false;
    Curve curve = Ease::OutQuad;
    /// Receives the eased progress.
    std::function<void(float)> apply;
    Action onUpdate;
    Action onComplete;

    bool IsRunning() const { return state_ == State::Running && target.IsAlive() && owner.IsAlive(); }
    void Kill();
    void Complete();
    /// Makes `part` a part of this sequence: in a new stage, or beside the last.
    void Adopt(std::shared_ptr<TweenTask> part, bool startsStage);

private:
    enum class State { Running, Finished, Killed };
    using Stage = std::vector<std::shared_ptr<TweenTask>>;

    // These give the time left over when they reach their end, and nothing otherwise.
    std::optional<float> Advance(float seconds);
    std::optional<float> AdvanceValue(float seconds);
    std::optional<float> AdvanceStages(float seconds);

    bool IsLastPlay() const { return plays < 0 ? isCompleting_ : play_ + 1 >= plays; }
    void AdvanceGuarded(float seconds);
    void RewindPlay();
    void Gather(std::vector<std::shared_ptr<TweenTask>>& all) const;

    State state_ = State::Running;
    bool isPart_ = false;
    bool isAdvancing_ = false;
    bool isCompleting_ = false;
    float waited_ = 0;
    float elapsed_ = 0;
    int play_ = 0;
    std::vector<Stage> stages_;
    size_t stage_ = 0;
};
