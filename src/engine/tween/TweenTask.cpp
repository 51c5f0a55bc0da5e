/*
 * Runs the tweens from one global list. AdvanceAll gives each top-level task the time of the
 * frame; Advance spends it on the delay, then on plays, through AdvanceValue for a single value or
 * AdvanceStages for a sequence, which advances its parts in turn. Time left over is handed back so
 * that the next play or stage can use it, while nothing means that the task needs more frames.
 */
#include "engine/tween/TweenTask.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace {

// Handles are weak, so this list keeps a task alive until a sequence adopts it.
Global<std::vector<std::shared_ptr<TweenTask>>> tasks;

constexpr float kAllTheTime = std::numeric_limits<float>::infinity();

}  // namespace

std::shared_ptr<TweenTask> TweenTask::Start(Lifetime target) {
    const auto task = std::make_shared<TweenTask>();
    task->target = target;
    return tasks->emplace_back(task);
}

void TweenTask::AdvanceAll() {
    // Callbacks may start tweens and so grow the list. The count taken here leaves those for the
    // next round, and indexing survives a reallocation.
    const size_t count = tasks->size();
    for (size_t i = 0; i < count; ++i) {
        TweenTask& task = *(*tasks)[i];
        // Parts get their time from their sequence, and so follow its clock whatever their own
        // isUnscaled says.
        if (!task.isPart_) task.AdvanceGuarded(task.isUnscaled ? Clock::UnscaledDelta() : Clock::Delta());
    }
    std::erase_if(*tasks, [](const auto& task) { return task->isPart_ || !task->IsRunning(); });
}

std::vector<std::shared_ptr<TweenTask>> TweenTask::All() {
    std::vector<std::shared_ptr<TweenTask>> all;
    for (const auto& task : *tasks) {
        // A newly adopted part may still be in the list; skipping it here keeps it from appearing
        // twice.
        if (task->isPart_ || !task->IsRunning()) continue;
        all.push_back(task);
        task->Gather(all);
    }
    return all;
}

void TweenTask::Gather(std::vector<std::shared_ptr<TweenTask>>& all) const {
    for (const Stage& stage : stages_) {
        for (const auto& part : stage) {
            all.push_back(part);
            part->Gather(all);
        }
    }
}

// Reaches the parts as well, and calls no callbacks. RewindPlay does not revive a killed part.
void TweenTask::Kill() {
    state_ = State::Killed;
    for (const Stage& stage : stages_) {
        for (const auto& part : stage) part->Kill();
    }
}

// Endless time carries it through its delay and all remaining plays. The flag makes the present
// play of an endless tween its last, or the loop in Advance would not end.
void TweenTask::Complete() {
    isCompleting_ = true;
    AdvanceGuarded(kAllTheTime);
}

void TweenTask::Adopt(std::shared_ptr<TweenTask> part, bool startsStage) {
    part->isPart_ = true;
    if (startsStage || stages_.empty()) stages_.emplace_back();
    stages_.back().push_back(std::move(part));
}

void TweenTask::AdvanceGuarded(float seconds) {
    // A callback that completes its own tween would otherwise enter Advance again halfway through.
    if (isAdvancing_) return;
    bool succeeded = false;
    isAdvancing_ = true;
    Guarded([&] {
        Advance(seconds);
        succeeded = true;
    });
    isAdvancing_ = false;
    // Parts are advanced without a guard of their own, so a failure in one ends the whole
    // sequence.
    if (!succeeded) Kill();
}

std::optional<float> TweenTask::Advance(float seconds) {
    // Giving all the time back lets a sequence pass over a part that is finished, killed or
    // without its target.
    if (!IsRunning()) return seconds;
    // With a delay of 0.5, 0.4 already waited and a frame of 0.25, 0.1 goes to the delay and 0.15
    // to the tween. Later plays of the same task do not wait again.
    const float wait = std::clamp(delay - waited_, 0.0f, seconds);
    waited_ += wait;
    if (waited_ < delay - Clock::kTolerance) return std::nullopt;

    std::optional<float> left = seconds - wait;
    while (true) {
        const float given = *left;
        left = apply ? AdvanceValue(given) : AdvanceStages(given);
        if (IsRunning() && onUpdate) onUpdate();
        if (!left || !IsRunning()) return left;
        if (IsLastPlay()) break;
        ++play_;
        RewindPlay();
        // An endless tween that takes no time plays once a frame.
        if (plays < 0 && *left >= given) return std::nullopt;
    }
    state_ = State::Finished;
    if (onComplete) onComplete();
    return left;
}

std::optional<float> TweenTask::AdvanceValue(float seconds) {
    // At 0.25 of a 0.3 second tween, a frame of 0.1 ends it with 0.05 left over. A duration of 0
    // is over at once, so it is never divided by.
    elapsed_ += seconds;
    const bool isOver = elapsed_ >= duration - Clock::kTolerance;
    const float progress = isOver ? 1 : elapsed_ / duration;
    apply(curve.Evaluate(isYoyo && play_ % 2 == 1 ? 1 - progress : progress));
    return isOver ? std::optional(std::max(elapsed_ - duration, 0.0f)) : std::nullopt;
}

std::optional<float> TweenTask::AdvanceStages(float seconds) {
    for (; stage_ < stages_.size(); ++stage_) {
        bool isOver = true;
        float left = seconds;
        // A callback may add to the sequence, so nothing is held across the calls.
        for (size_t i = 0; i < stages_[stage_].size() && IsRunning(); ++i) {
            const std::shared_ptr<TweenTask> part = stages_[stage_][i];
            // Passed down so that endless parts end as well.
            part->isCompleting_ |= isCompleting_;
            const std::optional<float> partLeft = part->Advance(seconds);
            isOver &= partLeft.has_value();
            // The part that ends last sets what remains. If one part ended in an earlier frame and
            // gives back 0.1, and another ends now with 0.03 left, the next stage gets 0.03.
            left = std::min(left, partLeft.value_or(0));
        }
        if (!isOver) return std::nullopt;
        seconds = left;
    }
    return seconds;
}

// Leaves its own play count and delay alone but resets those of its parts, so a part waits out its
// delay again in each play of the sequence.
void TweenTask::RewindPlay() {
    elapsed_ = 0;
    stage_ = 0;
    for (const Stage& stage : stages_) {
        for (const auto& part : stage) {
            if (part->state_ == State::Finished) part->state_ = State::Running;
            part->waited_ = 0;
            part->play_ = 0;
            part->RewindPlay();
        }
    }
}
