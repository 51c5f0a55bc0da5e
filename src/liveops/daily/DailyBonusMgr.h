#pragma once

#include "liveops/TableMgr.h"
#include "liveops/rewards/Reward.h"

using DailyBonusInfo = RowTable<DailyBonus>;

/// The rewards of the seven days of attendance.
class DailyBonusMgr final : public TableMgr<DailyBonusMgr, DailyBonus> {
public:
    static constexpr auto kTable = "DailyBonus";

    /// Null when the table, or that day, is missing.
    const DailyBonus* GetInfo(int day) { return FindRow(&DailyBonus::day, day); }
};
