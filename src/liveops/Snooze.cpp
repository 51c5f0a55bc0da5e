#include "liveops/Snooze.h"

#include "backend/records/UserInfo.h"
#include "foundation/util/DateText.h"
#include "platform/Preferences.h"

namespace {
constexpr std::chrono::hours kLength{25};
}  // namespace

void Snooze::Start() const {
    Preferences::SetString(key, DateToText(UserInfo::Now()));
}

bool Snooze::IsRunning() const {
    const DateTime now = UserInfo::Now();
    auto started = TryParseDate(Preferences::GetString(key));
    // A moment of asking in the future was stored while the clock was wrong; it counts as now, so that the
    // rest lasts no longer than its own length.
    if (started && *started > now) {
        Start();
        started = now;
    }
    if (started && now - *started < kLength) return true;
    Preferences::DeleteKey(key);
    return false;
}
