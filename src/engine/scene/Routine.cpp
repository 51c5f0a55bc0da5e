/*
 * Runs coroutines as tasks, each a stack of routines that wait for one another. Start lists a task
 * and runs it to its first wait; Run then goes through the list once for each phase and resumes
 * those that are due. A resumed routine either ends, leaves an inner routine in its promise or
 * leaves a Wait there, and RunToNextWait acts on which it was. Handles hold weak pointers, so they
 * do not keep a task alive.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

/// A started routine, with the routines that it is waiting inside.
struct RoutineTask {
    // The outermost routine is first; only the last one is resumed.
    std::vector<Routine> stack;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;

    bool IsRunning() const { return !isStopped && !stack.empty(); }

    void Stop() {
        isStopped = true;
        // A coroutine must not be destroyed while it runs. The flag is enough here, as Execute
        // calls Stop again once the code has returned.
        if (isExecuting) return;
        // The frames go from the innermost outwards, since an inner routine may refer to locals of
        // the one awaiting it.
        wait = {};
        while (!stack.empty()) stack.pop_back();
    }

    bool IsDue(RoutinePhase phase) const {
        if (wait.phase != phase) return false;
        // A wait begun in frame 10 is first looked at in frame 11, even if this phase of frame 10
        // is still to come.
        if (phase == RoutinePhase::AfterUpdate && waitingSinceFrame == Clock::Frame()) return false;
        return !wait.isOver || wait.isOver();
    }

    void RunToNextWait() {
        while (IsRunning()) {
            const Routine::Handle top = stack.back().handle_;
            top.resume();
            // The error leaves the whole task: outer routines are not resumed and cannot catch it.
            if (top.promise().error) std::rethrow_exception(top.promise().error);
            if (top.done()) {
                // The loop goes on with the outer routine at once, without losing a frame.
                stack.pop_back();
            } else if (top.promise().inner.handle_) {
                // Moving it out empties the promise's inner, so the outer routine is not taken to
                // be waiting for it again.
                stack.push_back(std::move(top.promise().inner));
            } else {
                wait = std::move(top.promise().wait);
                waitingSinceFrame = Clock::Frame();
                return;
            }
        }
    }

    /// Runs a piece of the routine's own code; an exception from it ends the routine.
    template <class Function>
    void Execute(Function function) {
        // Guarded does not pass the exception on, so this flag is how a failure shows.
        bool succeeded = false;
        isExecuting = true;
        Guarded([&] {
            function();
            succeeded = true;
        });
        isExecuting = false;
        if (!succeeded || !IsRunning()) Stop();
    }
};

namespace {

Global<std::vector<std::shared_ptr<RoutineTask>>> tasks;

// The end is fixed when the Wait is made, not when it is awaited.
Wait Elapsed(double (*clock)(), float seconds) {
    return {RoutinePhase::AfterUpdate,
            [clock, end = clock() + seconds - Clock::kTolerance] { return clock() >= end; }};
}

}  // namespace

Wait Seconds(float seconds) {
    return Elapsed(Clock::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return Elapsed(Clock::RealNow, seconds);
}

Wait NextFrame() {
    return {};
}

Wait NextFixedStep() {
    return {RoutinePhase::AfterFixedStep, nullptr};
}

Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame, nullptr};
}

Wait Until(std::function<bool()> condition) {
    // Asked before the condition is moved away. If it holds, the routine does not suspend.
    const bool holds = condition();
    return {RoutinePhase::AfterUpdate, std::move(condition), holds};
}

void Routine::await_suspend(Handle outer) {
    outer.promise().inner = std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // Captures a copy, as the awaited handle may be a temporary. An empty or finished handle does
    // not wait at all.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep) {
    if (routine.await_ready()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->stack.push_back(std::move(routine));
    // Listed before its first step, so anything that step starts comes after it.
    tasks->push_back(task);
    beforeFirstStep(RoutineHandle(task));
    task->Execute([&] { task->RunToNextWait(); });
    return RoutineHandle(task);
}

void Routines::Run(RoutinePhase phase) {
    // Routines started from here on have just taken their first step, and are left for the next round.
    const size_t count = tasks->size();
    // Goes by index because a routine may start others and make the list reallocate. The tasks
    // themselves do not move, and none is erased until the loop is over.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *(*tasks)[i];
        if (!task.IsRunning() || task.wait.phase != phase) continue;
        task.Execute([&] {
            // The condition is the routine's own code too, so it is asked inside Execute, and an
            // exception from it ends the routine.
            if (task.IsDue(phase)) task.RunToNextWait();
        });
    }
    std::erase_if(*tasks, [](const auto& task) { return !task->IsRunning(); });
}
