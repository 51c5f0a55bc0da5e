#pragma once

#include <string>
#include <vector>

#include "liveops/TableMgr.h"
#include "liveops/rewards/Reward.h"

/// One outcome of a gift box.
struct RewardDim {
    static constexpr int kCertain = 100;

    /// Its weight out of kCertain.
    int percent = 0;
    std::vector<Reward> rewards;

    void Describe(Description& d);
};

struct BoxGradeInfo {
    std::string boxType;
    std::vector<RewardDim> rewards;

    /// The outcome for a roll from 0 to 99, counting from the rarest. Null when the box has none.
    const RewardDim* OutcomeOf(int roll);
    void Describe(Description& d);
};

using GiftBoxInfo = RowTable<BoxGradeInfo>;

/// The table of what gift boxes hold, loaded on first use.
class GiftBoxInfoMgr final : public TableMgr<GiftBoxInfoMgr, BoxGradeInfo> {
public:
    static constexpr auto kTable = "BoxInfo";

    /// Null for a box that the table lacks.
    BoxGradeInfo* GetInfo(std::string_view boxType) { return FindRow(&BoxGradeInfo::boxType, boxType); }
    /// Draws an outcome by weight. A box that the table lacks is logged, and holds nothing.
    RewardDim GetRandomInfo(std::string_view boxType);
};
