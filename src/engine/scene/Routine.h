#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Component;
struct RoutineTask;

/// The moments of a frame at which routines go on.
enum class RoutinePhase { AfterFixedStep, AfterUpdate, EndOfFrame };

/// What a routine waits for. Made by Seconds, NextFrame, Until and their like, and given to `co_await`.
struct [[nodiscard]] Wait {
    RoutinePhase phase = RoutinePhase::AfterUpdate;
    /// Asked once a frame from the next frame on; without one, the first chance is taken.
    std::function<bool()> isOver;
    bool isAlreadyOver = false;

    bool await_ready() const { return isAlreadyOver; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = std::move(*this);
    }
    void await_resume() const {}
};

/// Game time; at least one frame passes.
Wait Seconds(float seconds);
/// Time that the time scale does not touch; at least one frame passes.
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// Work spread over frames. Component::StartRoutine runs one up to its first wait; `co_await` runs one as a
/// part of another. It takes its parameters by value, keeps a Ref to whatever it needs after a wait, and is
/// never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return !handle_; }
    void await_suspend(Handle outer);
    void await_resume() const {}

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::exception_ptr error;
};

/// Names a started routine, to stop it or to `co_await` its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

/// The engine's side of routines. They go on in the order in which they were started.
namespace Routines {

/// `beforeFirstStep` receives the handle before any of the routine has run.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep);
void Run(RoutinePhase phase);

}  // namespace Routines
