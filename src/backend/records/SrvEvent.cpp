/*
 * Works out when a scheduled event runs. WindowOf turns the two stored dates, or the day digits of
 * a weekly event, into a window that includes its start but not its end. The public methods work
 * it out afresh from UserInfo::Now on each call, so the result moves with the clock. An event
 * without a usable window gets one that ends before it starts, so that it holds no moment.
 */
#include "backend/records/SrvEvent.h"

#include <algorithm>
#include <chrono>

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "foundation/log/Qel.h"
#include "foundation/util/DateText.h"

using namespace std::chrono;

namespace {

constexpr int kDaysInWeek = 7;

struct Window {
    DateTime start;
    DateTime until;
};

Window Closed(DateTime now) {
    return {now + weeks(1), now - weeks(1)};
}

Window Unreadable(const SrvEvent& event, DateTime now) {
    Qel::LogError("The window of " + event.name + " cannot be read");
    return Closed(now);
}

bool IsDay(char digit) {
    return digit >= '0' && digit < '0' + kDaysInWeek;
}

// Counts forward around the week, so a run may cross Sunday: from '5' to '1' is (1 - 5 + 7) % 7 =
// 3 days.
days DaysFromTo(char firstDay, char laterDay) {
    return days((laterDay - firstDay + kDaysInWeek) % kDaysInWeek);
}

Window WindowOf(const SrvEvent& event, DateTime now) {
    if (!event.weekly) {
        const auto start = TryParseDate(event.start);
        const auto until = TryParseDate(event.until);
        return start && until ? Window{*start, *until} : Unreadable(event, now);
    }
    const sys_days midnight = floor<days>(now);
    // The ISO encoding runs from Monday = 1 to Sunday = 7, hence the 1 taken off.
    const char today = static_cast<char>('0' + weekday(midnight).iso_encoding() - 1);
    // Searches from the back: when several runs hold today, the last one listed counts.
    const auto run =
        std::find_if(event.day_of_week.rbegin(), event.day_of_week.rend(),
                     [&](const std::string& digits) { return digits.find(today) != std::string::npos; });
    if (run == event.day_of_week.rend()) return Closed(now);
    // A run that holds today's digit is not empty, so it has a first and a last digit.
    if (!IsDay(run->front()) || !IsDay(run->back())) return Unreadable(event, now);
    // For "456" on a Saturday ('5'), this is midnight less 1 day to midnight plus 1 + 1 days:
    // Friday 0:00 to Monday 0:00.
    return {midnight - DaysFromTo(run->front(), today), midnight + DaysFromTo(today, run->back()) + days(1)};
}

}  // namespace

DateTime SrvEvent::Start() const {
    return WindowOf(*this, UserInfo::Now()).start;
}

DateTime SrvEvent::Until() const {
    return WindowOf(*this, UserInfo::Now()).until;
}

bool SrvEvent::isActivated() const {
    const DateTime now = UserInfo::Now();
    const Window window = WindowOf(*this, now);
    return window.start <= now && now < window.until;
}

bool SrvEvent::isActivatedCheckLevel() const {
    return UserInfoMgr::UserInfo().next_level >= level && isActivated();
}

void SrvEvent::Describe(Description& d) {
    d.Field("weekly", weekly);
    d.Field("day_of_week", day_of_week);
    d.Field("name", name);
    d.Field("start", start);
    d.Field("until", until);
    d.Field("level", level);
}
