/*
 * Shows the time left until a date on a label and calls back once it has passed. Run attaches or
 * reuses the label's countdown, the second timer's event calls Tick, and an empty target_ marks a
 * countdown that is idle.
 */
#include "frontend/widgets/Countdown.h"

#include <algorithm>
#include <utility>

#include "backend/records/UserInfo.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/GameSecTimer.h"
#include "foundation/util/DateText.h"
#include "foundation/util/Qel_Utill.h"

std::optional<DateTime> DateAfter(std::string_view storedDate, std::chrono::seconds wait) {
    const std::optional<DateTime> date = TryParseDate(storedDate);
    return date ? std::optional(*date + wait) : std::nullopt;
}

void Countdown::Run(Label& label, DateTime target, Action onEnd) {
    auto& countdown = label.Object().GetOrAddComponent<Countdown>();
    countdown.label_ = &label;
    countdown.target_ = target;
    // Replaces a callback still waiting, which then never runs.
    countdown.onEnd_ = std::move(onEnd);
    countdown.Show();
}

void Countdown::Stop(Label& label) {
    if (auto* countdown = label.GetComponent<Countdown>()) countdown->target_.reset();
}

void Countdown::OnCreate() {
    // A new player meets countdowns before the first visit to the lobby.
    GameSecTimer::Get()->startSecTimer();
    QelEventManager::addEventListener(EventId::kSecTimerUnScaled, this, &Countdown::Tick);
}

void Countdown::Tick() {
    if (!target_) return;
    Show();
    if (UserInfo::Now() <= *target_) return;
    // Target and callback are cleared before the call, so onEnd may start a new countdown on this
    // label without losing it.
    target_.reset();
    if (const Action onEnd = std::exchange(onEnd_, {})) onEnd();
}

void Countdown::Show() {
    const std::chrono::duration<double> left = *target_ - UserInfo::Now();
    // Held at zero, since the last tick comes after the target has passed.
    if (label_) label_->SetText(Qel_Utill::SecToTimeStr(std::max(left.count(), 0.0), false, true));
}
