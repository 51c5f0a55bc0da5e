/*
 * Polls conditions once per update and runs a callback when one holds or its time is up. Subscribe
 * tests the condition at once and queues an entry only if it fails; OnUpdate then works through
 * the queue. Entries are merely marked as finished during the walk and erased after it, so a
 * callback can add or remove polls without invalidating the iteration.
 */
#include "foundation/timing/CheckExcute.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void CheckExcute::Subscribe(Lifetime owner, std::function<bool()> condition, Action callback, float fCheckSec,
                            float fMaxWait, Tag tag) {
    if (!owner.IsAlive()) return;
    if (condition && condition()) {
        if (callback) callback();
    } else if (const auto manager = Get()) {
        manager->m_ConditionList.push_back(
            {fCheckSec, 0, fMaxWait, std::move(condition), std::move(callback), std::move(tag), owner});
    }
}

void CheckExcute::RemoveByTag(const Tag& tag) {
    if (isDestroyed()) return;
    for (Condition& entry : Get()->m_ConditionList) {
        if (!entry.IsPending() || !entry.tag.Matches(tag)) continue;
        entry.isFinished = true;
        return;
    }
}

// The maximum wait is counted first, so it can end a poll between two tests, whatever the
// condition says. The interval starts at 0, which puts the first test in the first update. With
// fCheckSec 1 and frames of 0.25, four updates count down to 0 and the fifth tests again.
bool CheckExcute::Condition::IsDue(float elapsed) {
    if (fMaxWwait > 0) {
        fMaxWwait -= elapsed;
        if (fMaxWwait <= 0) return true;
    }
    if (fCheckSecCurr > 0) {
        fCheckSecCurr -= elapsed;
        return false;
    }
    fCheckSecCurr = fCheckSec;
    return On_Condition && On_Condition();
}

void CheckExcute::OnUpdate() {
    // Polls that a callback adds are reached in this same walk.
    for (Condition& entry : m_ConditionList) {
        if (!entry.IsPending()) continue;
        try {
            if (!entry.IsDue(Clock::Delta())) continue;
            // Marked before the callback runs, so that a RemoveByTag inside it passes over this
            // entry and reaches another with the same tag.
            entry.isFinished = true;
            if (entry.On_Callback) entry.On_Callback();
        } catch (const std::exception& error) {
            // A condition that throws would otherwise be polled, and throw, again.
            entry.isFinished = true;
            Log::Fault(error.what());
        }
    }
    m_ConditionList.remove_if([](const Condition& entry) { return !entry.IsPending(); });
}
