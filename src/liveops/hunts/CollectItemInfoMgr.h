#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "liveops/TableMgr.h"

/// One grade of the event: so many items win that gift box.
struct CollectRewardInfo {
    int level = 0;
    int count = 0;
    std::string reward_box;

    void Describe(Description& d);
};

/// The grades for one kind of item.
struct CollectGradeInfo {
    std::string type;
    std::vector<CollectRewardInfo> reward_info;

    void Describe(Description& d);
};

using CollectItemInfo = RowTable<CollectGradeInfo>;

/// The event in which the player collects the diamonds that bubbles carry.
class CollectItemInfoMgr final : public TableMgr<CollectItemInfoMgr, CollectGradeInfo> {
public:
    static constexpr auto kTable = "CollectItemInfo";
    static constexpr std::string_view kDiamond = "Diamond";
    /// This grade repeats for as long as the event runs.
    static constexpr int kLastGrade = 3;

    // What the table lacks is logged, and gives null.

    const CollectGradeInfo* GetInfo(std::string_view type);
    const CollectRewardInfo* GetInfo(std::string_view type, int level);
    /// The grade on which the player is working.
    static const CollectRewardInfo* CurrentGrade();

    /// The event is open to the player, and the grade's box waits.
    static bool IsGoalReached();
    /// Puts the player back to the first grade when the event has ended, or another run of it has begun.
    static void CheckEventRun();
};
