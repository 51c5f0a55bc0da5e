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
    const auto started = TryParseDate(Preferences::GetString(key));
    if (started && UserInfo::Now() - *started < kLength) return true;
    Preferences::DeleteKey(key);
    return false;
}
