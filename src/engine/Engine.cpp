/*
 * Turns elapsed time into frames and runs the game's systems in a fixed order. Advance banks the
 * time and calls Step for each Clock::kStep that is due. Step goes through fixed steps, input,
 * updates, routines and scene loads, then frees destroyed objects and raises WorkDone. The
 * Application functions share one state with Pause, Resume and the destructor.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenTask.h"

namespace {

/// After a longer stall the game does not try to catch up.
constexpr double kLongestCatchUp = 0.25;
// Repeated subtraction leaves rounding errors; without this slack, a step that is short by a hair
// would slip to the next call.
constexpr double kTolerance = 1e-6;

struct ApplicationState {
    bool isQuitRequested = false;
    bool isQuitting = false;
    bool isPaused = false;
    int targetFrameRate = 60;
    Signal<> workDone;
};
Global<ApplicationState> application;

void FinishWork() {
    Guarded([] { application->workDone.Invoke(); });
}

}  // namespace

void Application::Quit() {
    application->isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return application->isQuitRequested;
}

bool Application::IsQuitting() {
    return application->isQuitting;
}

bool Application::IsPaused() {
    return application->isPaused;
}

int Application::TargetFrameRate() {
    return application->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    application->targetFrameRate = framesPerSecond;
}

Signal<>& Application::WorkDone() {
    return application->workDone;
}

// The quit hooks run while IsQuitting is still false, and the destruction that follows sees it
// true. The globals go last, because the lines before still use them.
Engine::~Engine() {
    World::Get().NotifyQuit();
    application->isQuitting = true;
    World::Get().DestroyEverything();
    FinishWork();
    ResetGlobals();
}

int Engine::Advance(double seconds) {
    // Of a stall of 1 second, 0.75 goes to Clock::Skip and 0.25 is played.
    if (seconds > kLongestCatchUp) Clock::Skip(seconds - kLongestCatchUp);
    unsteppedTime_ += std::min(seconds, kLongestCatchUp);
    int steps = 0;
    for (; unsteppedTime_ >= Clock::kStep - kTolerance; ++steps) {
        // The tolerance can start a step slightly early, which would leave a tiny negative rest.
        unsteppedTime_ = std::max(unsteppedTime_ - Clock::kStep, 0.0);
        Step(Clock::kStep);
    }
    return steps;
}

void Engine::Step(float seconds) {
    World& world = World::Get();
    Clock::BeginFrame(seconds);
    Input::BeginFrame();
    world.StartNewComponents();

    RunFixedSteps();

    if (InputDispatcher* dispatcher = InputDispatcher::Current()) dispatcher->Dispatch();
    world.Update();
    TweenTask::AdvanceAll();
    Routines::Run(RoutinePhase::AfterUpdate);

    world.LateUpdate();
    Routines::Run(RoutinePhase::EndOfFrame);

    Scenes::FinishLoads();
    world.StartNewComponents();

    world.FreeDestroyed();
    FinishWork();
}

void Engine::RunFixedSteps() {
    // A delta of half a kStep runs nothing and stays banked; a second half then brings one fixed
    // step.
    unsimulatedTime_ += Clock::Delta();
    while (unsimulatedTime_ >= Clock::kStep - kTolerance) {
        unsimulatedTime_ -= Clock::kStep;
        World::Get().FixedUpdate();
        Physics::Step();
        Routines::Run(RoutinePhase::AfterFixedStep);
    }
}

void Engine::Pause() {
    // A second Pause in a row does nothing, and neither does a Resume without a Pause.
    if (std::exchange(application->isPaused, true)) return;
    Input::Cancel();
    AudioDevice::SetPaused(true);
    World::Get().NotifyPause(true);
    FinishWork();
}

void Engine::Resume(double secondsAway) {
    if (!std::exchange(application->isPaused, false)) return;
    // The time away is skipped and not added to unsteppedTime_, so no catch-up steps follow.
    Clock::Skip(secondsAway);
    AudioDevice::SetPaused(false);
    World::Get().NotifyPause(false);
}
