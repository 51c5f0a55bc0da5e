#include "backend/records/Cooldown.h"

#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"

std::optional<DateTime> Cooldown::End() const {
    const auto start = TryParseDate(UserInfoMgr::UserInfo().*startedAt);
    return start ? std::optional(*start + length) : std::nullopt;
}

bool Cooldown::IsOver() const {
    const auto end = End();
    return !end || *end < UserInfo::Now();
}

void Cooldown::Restart() const {
    UserInfoMgr::UserInfo().*startedAt = DateToText(UserInfo::Now());
}
