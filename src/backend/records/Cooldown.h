#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "backend/records/UserInfo.h"

/// A fixed wait that begins at a date in the player's record.
struct Cooldown {
    std::string UserInfo::*startedAt;
    std::chrono::hours length;

    /// Nothing when it has never begun. A start that lies in the future is moved to now, and saved.
    std::optional<DateTime> End() const;
    /// It has never begun, or its end lies in the past.
    bool IsOver() const;
    /// Begins now. Nothing is saved.
    void Restart() const;
};

inline constexpr Cooldown kDailyBonusWait{&UserInfo::lastDailyRecvTime, std::chrono::hours(24)};
inline constexpr Cooldown kFreeSpinWait{&UserInfo::lastWheelSpinTime, std::chrono::hours(12)};
