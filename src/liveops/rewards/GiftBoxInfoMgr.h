#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/tables/DataBase.h"
#include "foundation/singletons/MonoSingleton.h"
#include "liveops/rewards/Reward.h"

/// One outcome of a gift box.
struct RewardDim {
    /// Its weight out of 100.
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

struct GiftBoxInfo : dataBase {
    std::vector<BoxGradeInfo> info;

    void Describe(Description& d);
};

/// The table of what gift boxes hold, loaded on first use.
class GiftBoxInfoMgr final : public MonoSingleton<GiftBoxInfoMgr> {
public:
    bool Load();
    /// Null for a box that the table lacks.
    BoxGradeInfo* GetInfo(std::string_view boxType);
    /// Draws an outcome by weight. A box that the table lacks is logged, and holds nothing.
    RewardDim GetRandomInfo(std::string_view boxType);

private:
    std::optional<GiftBoxInfo> data;
};
