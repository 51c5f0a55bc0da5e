/*
 * Counts down to the next life and gives it when the time is up. The arrival is kept in the
 * player's record as an absolute moment, so that CheckLives can work out, on creation and on
 * resume, what fell due meanwhile. In between, OnUpdate moves the countdown on by seconds. A
 * change of the lives goes through LivesSystem first, and the countdown is then stopped or started
 * to match.
 */
#include "backend/economy/CheckForFreeLives.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "backend/economy/CoinsSystem.h"
#include "backend/economy/LivesSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/data/ComponentRegistry.h"

using namespace std::chrono;
using Corvalis::KitSettings;

namespace {

// The record keeps the next life's arrival as ticks of 100 ns since the year 1, in UTC, with the top bit set.
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days kFirstTick = year(1) / January / 1;
// Clears the top bit that EncodeArrival sets, and the one below it, so that the stored sign does
// not reach the date.
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;

std::string EncodeArrival(DateTime utc) {
    return std::to_string(Ticks(utc - kFirstTick).count() | INT64_MIN);
}

std::optional<DateTime> DecodeArrival(std::string_view text) {
    int64_t encoded = 0;
    if (std::from_chars(text.begin(), text.end(), encoded).ec != std::errc()) return std::nullopt;
    return kFirstTick + duration_cast<milliseconds>(Ticks(encoded & kTickMask));
}

int Lives() {
    return UserInfoMgr::UserInfo().num_lives;
}

bool AreLivesFull() {
    return Lives() >= KitSettings().MaxLives;
}

}  // namespace

REGISTER_COMPONENT(CheckForFreeLives);

void CheckForFreeLives::Subscribe(UpdateListener onUpdate, FinishListener onFinish, BuyListener onBuy) {
    onCountdownUpdated.Add(std::move(onUpdate));
    onCountdownFinished.Add(std::move(onFinish));
    onBuyLife.Add(std::move(onBuy));
    if (AreLivesFull()) {
        onCountdownFinished.Invoke(Lives());
    } else {
        onCountdownUpdated.Invoke(timeSpan, Lives());
    }
}

void CheckForFreeLives::Unsubscribe(const UpdateListener& onUpdate, const FinishListener& onFinish,
                                    const BuyListener& onBuy) {
    onCountdownUpdated.Remove(onUpdate);
    onCountdownFinished.Remove(onFinish);
    onBuyLife.Remove(onBuy);
}

// The buy listeners run before the count changes, and also for the free life that OnUpdate gives.
void CheckForFreeLives::AddLife() {
    onBuyLife.Invoke();
    LivesSystem::AddLife();
    if (AreLivesFull()) StopCountdown();
    KeepCountdownGoing();
}

void CheckForFreeLives::RemoveLife() {
    if (!UserInfoMgr::isSpecialStage()) return;
    LivesSystem::RemoveLife();
    KeepCountdownGoing();
}

void CheckForFreeLives::RefillLives() {
    onBuyLife.Invoke();
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "CheckForFreeLives", KitSettings().LivesRefillCost);
    // The coins are taken before Refill, so that the record it uploads holds both changes.
    CoinsSystem::SpendCoins(KitSettings().LivesRefillCost, true);
    LivesSystem::Refill();
    StopCountdown();
}

void CheckForFreeLives::CheckLives() {
    isRunningCountdown = false;
    timeSpan = 0s;
    const auto arrival = DecodeArrival(UserInfoMgr::UserInfo().next_life_time);
    if (AreLivesFull() || !arrival) return KeepCountdownGoing();

    const DateTime now = WallClock::UtcNow();
    const int interval = std::max(KitSettings().TimeToNextLife, 1);
    // An arrival further ahead than one interval was set while the clock was wrong; no life is that far off.
    if (*arrival > now)
        return StartCountdown(static_cast<int>(std::min<int64_t>((*arrival - now) / 1s, interval)));

    const int64_t elapsed = (now - *arrival) / 1s;
    // With an interval of 1800 and an arrival 4000 s ago, 4000 / 1800 + 1 gives 3 lives; the 1 is
    // the life due at the arrival itself. The 400 s left over count towards the next, so 1400
    // remain.
    LivesSystem::SetLives(Lives() + elapsed / interval + 1);
    if (!AreLivesFull()) {
        StartCountdown(interval - static_cast<int>(elapsed % interval));
        UserInfoMgr::saveLocal();  // With the old arrival time saved, the next start would give these lives
                                   // again.
    }
    onCountdownFinished.Invoke(Lives());
}

void CheckForFreeLives::StartCountdown(int secondsLeft) {
    SetTimeToNextLife(secondsLeft);
    timeSpan = seconds(secondsLeft);
    isRunningCountdown = true;
    onCountdownUpdated.Invoke(timeSpan, Lives());
}

void CheckForFreeLives::StopCountdown() {
    isRunningCountdown = false;
    onCountdownFinished.Invoke(Lives());
}

// Saves on whole minutes, such as 120 or 60 s left, to spare a write every second. An older saved
// arrival still serves, being a moment and not a remaining time.
void CheckForFreeLives::SetTimeToNextLife(int secondsLeft) {
    UserInfoMgr::UserInfo().next_life_time = EncodeArrival(WallClock::UtcNow() + seconds(secondsLeft));
    if (seconds(secondsLeft) % 1min == 0s) UserInfoMgr::saveLocal();
}

void CheckForFreeLives::OnCreate() {
    if (Lives() < 0) LivesSystem::SetLives(KitSettings().MaxLives);
    CheckLives();
}

void CheckForFreeLives::OnUpdate() {
    if (!isRunningCountdown) return;
    accTime += Clock::UnscaledDelta();
    if (accTime < 1) return;
    accTime -= 1;
    // One second at most per frame: after a delta of 3.5, the other 2.5 wait in accTime.
    timeSpan = std::max(timeSpan - 1s, 0s);
    SetTimeToNextLife(static_cast<int>(timeSpan.count()));
    onCountdownUpdated.Invoke(timeSpan, Lives());
    if (timeSpan > 0s) return;
    // Has to come before AddLife, whose KeepCountdownGoing starts nothing while a countdown is
    // marked as running.
    StopCountdown();
    AddLife();
}

void CheckForFreeLives::OnApplicationPause(bool paused) {
    if (!paused) CheckLives();
}

// Leaves a running countdown alone, so that a second lost life does not put off the return of the
// first.
void CheckForFreeLives::KeepCountdownGoing() {
    if (AreLivesFull() || isRunningCountdown) return;
    StartCountdown(KitSettings().TimeToNextLife);
    UserInfoMgr::saveLocal();
}
