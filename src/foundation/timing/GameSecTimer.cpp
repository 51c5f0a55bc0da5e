/*
 * Turns frame time into events that carry whole seconds, and reports pause and resume. A single
 * routine accumulates scaled and unscaled time separately, each with its own event. After a pause,
 * the time away is sent through both events before the resume event, so countdowns have caught up
 * by then.
 */
#include "foundation/timing/GameSecTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/events/QelEventManager.h"

namespace {

void RaiseWholeSeconds(std::string_view id, float& accumulated) {
    // An accumulated 2.3 sends 2 and keeps 0.3 for later, so fractions are not lost. Exactly 1
    // waits for the next frame.
    if (accumulated <= 1) return;
    const int whole = static_cast<int>(accumulated);
    accumulated -= static_cast<float>(whole);
    // A listener's failure must not stop every countdown of the game.
    Guarded([&] { QelEventManager::dispatchEvent(id, ZEvent(whole)); });
}

}  // namespace

void GameSecTimer::startSecTimer() {
    // The flag is read and set in one step; a second routine would double the ticks.
    if (!std::exchange(isstartSecTimer, true)) StartRoutine(Tick());
}

Routine GameSecTimer::Tick() {
    float scaled = 0;
    float unscaled = 0;
    while (true) {
        scaled += Clock::Delta();
        unscaled += Clock::UnscaledDelta();
        RaiseWholeSeconds(EventId::kSecTimer, scaled);
        RaiseWholeSeconds(EventId::kSecTimerUnScaled, unscaled);
        co_await NextFrame();
    }
}

void GameSecTimer::OnApplicationPause(bool paused) {
    if (paused) {
        _sleepTime = Clock::RealNow();
        QelEventManager::dispatchEvent(EventId::kApplicationPause);
        return;
    }
    // Taking the value out means that a resume without a preceding pause sends no seconds. The
    // time away is cut to whole seconds: 90.7 gives 90.
    if (const auto sleepTime = std::exchange(_sleepTime, std::nullopt)) {
        const int away = static_cast<int>(Clock::RealNow() - *sleepTime);
        QelEventManager::dispatchEvent(EventId::kSecTimer, ZEvent(away));
        QelEventManager::dispatchEvent(EventId::kSecTimerUnScaled, ZEvent(away));
        Qel::LogFormat("OnApplicationAwake : {}", away);
    }
    QelEventManager::dispatchEvent(EventId::kApplicationActive);
}
