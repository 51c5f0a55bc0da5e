/*
 * Measures a wait from a start date stored as text in the player's record.
 */
#include "liveops/Cooldown.h"

#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"
#include "frontend/widgets/Countdown.h"

std::optional<DateTime> Cooldown::End() const {
    return DateAfter(UserInfoMgr::UserInfo().*startedAt, length);
}

// Without an end date it counts as over.
bool Cooldown::IsOver() const {
    const auto end = End();
    return !end || *end < UserInfo::Now();
}

void Cooldown::Restart() const {
    UserInfoMgr::UserInfo().*startedAt = DateToText(UserInfo::Now());
}
