/*
 * Keeps the frame clock and a calendar that can be made to follow it. BeginFrame moves game time
 * and real time, Skip moves real time alone, and a simulated date advances with real time.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

#include "engine/core/Global.h"

using namespace std::chrono;

namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
    std::optional<DateTime> simulatedStart;
};
Global<State> state;

milliseconds SinceStart() {
    // Rounded, not cut off, so that a sum such as 0.9999999 counts as 1000 ms.
    return round<milliseconds>(duration<double>(state->realNow));
}

}  // namespace

float Clock::Delta() {
    return state->delta;
}

float Clock::UnscaledDelta() {
    return state->unscaledDelta;
}

double Clock::Now() {
    return state->now;
}

double Clock::RealNow() {
    return state->realNow;
}

int64_t Clock::Frame() {
    return state->frame;
}

float Clock::Scale() {
    return state->scale;
}

void Clock::SetScale(float scale) {
    state->scale = scale;
}

void Clock::BeginFrame(float seconds) {
    ++state->frame;
    state->unscaledDelta = seconds;
    state->delta = seconds * state->scale;
    state->realNow += seconds;
    state->now += state->delta;
}

void Clock::Skip(double seconds) {
    state->realNow += seconds;
}

DateTime WallClock::UtcNow() {
    if (state->simulatedStart) return *state->simulatedStart + SinceStart();
    return floor<milliseconds>(system_clock::now());
}

DateTime WallClock::LocalNow() {
    const DateTime utc = UtcNow();
    if (state->simulatedStart) return utc;
    const std::time_t time = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is in seconds east of UTC, so 12:00 UTC reads 13:00 in a zone one hour ahead.
    return utc + seconds(local.tm_gmtoff);
}

void WallClock::Simulate(DateTime utcNow) {
    // Dated back by the time already run: 12:00:00 set after 90 seconds stores 11:58:30, and
    // UtcNow then gives 12:00:00.
    state->simulatedStart = utcNow - SinceStart();
}
