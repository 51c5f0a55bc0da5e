/*
 * Runs the game frame by frame: events, then as much game time as the pacer grants, a draw, and a
 * sleep until the next frame is due. A minimised window leaves this path for a pause.
 */
#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace {

using Time = std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>>;
using Duration = Time::duration;

constexpr int kStepsPerSecond = static_cast<int>(1 / Clock::kStep + 0.5f);
/// When the display keeps time, the loop wakes this much early and lets it.
constexpr Duration kHeadStart{0.004};

Time Now() {
    return std::chrono::steady_clock::now();
}

int StepsPerFrame() {
    const int rate = Application::TargetFrameRate();
    return rate > 0 ? std::max(kStepsPerSecond / rate, 1) : 1;
}

/// Displays call their rate 59 or 119 when it is a hair below 60 or 120.
bool KeepsTime(int refreshRate) {
    // At 60 steps a second, rates of 59, 60, 119 and 120 leave 0 or 1 and pass; 75 leaves 16 and
    // does not.
    return refreshRate > 0 && (refreshRate + 1) % kStepsPerSecond <= 1;
}

void SitOutPause(Engine& engine, Window& window) {
    const Time left = Now();
    engine.Pause();
    while (window.IsMinimized() && !Application::IsQuitRequested()) window.WaitForEvents();
    if (!Application::IsQuitRequested()) engine.Resume((Now() - left).count());
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    FramePacer pacer;
    Time lastFrame = Now();
    Time due = lastFrame;
    while (!Application::IsQuitRequested()) {
        window.HandleEvents();
        if (window.IsMinimized()) {
            SitOutPause(engine, window);
            // Resume has been given the length of the pause, so without this the next frame would
            // count it again.
            lastFrame = Now();
            continue;
        }
        const Time now = Now();
        const int steps = StepsPerFrame();
        engine.Advance(pacer.Take((now - std::exchange(lastFrame, now)).count(), steps));
        window.Draw();

        const Duration frame{steps * Clock::kStep};
        // Otherwise the due time moves on by whole frames, so late wake-ups do not add up; after a
        // long frame it starts again from now instead of rushing.
        due = KeepsTime(window.RefreshRate()) ? now + frame - kHeadStart : std::max(due + frame, now);
        std::this_thread::sleep_until(due);
    }
}
