#include "backend/records/Cooldown.h"

#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"

std::optional<DateTime> Cooldown::End() const {
    std::string& stored = UserInfoMgr::UserInfo().*startedAt;
    auto start = TryParseDate(stored);
    if (!start) return std::nullopt;
    // A start in the future was made while the clock was wrong. It counts as now, and is saved as now, so
    // that the wait is never longer than its own length, and the wait that began is not given up either.
    if (const DateTime now = UserInfo::Now(); *start > now) {
        stored = DateToText(now);
        start = TryParseDate(stored);
        UserInfoMgr::saveLocal();
    }
    return *start + length;
}

bool Cooldown::IsOver() const {
    const auto end = End();
    return !end || *end < UserInfo::Now();
}

void Cooldown::Restart() const {
    UserInfoMgr::UserInfo().*startedAt = DateToText(UserInfo::Now());
}
