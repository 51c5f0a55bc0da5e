/*
 * Draws what a gift box holds by finding its row in the table and walking the outcomes' weights
 * with a random roll.
 */
#include "liveops/rewards/GiftBoxInfoMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RewardDim::Describe(Description& d) {
    d.Field("percent", percent).Within(0, kCertain);
    d.Field("rewards", rewards);
}

void BoxGradeInfo::Describe(Description& d) {
    d.Field("boxType", boxType);
    d.Field("rewards", rewards);
}

// Each outcome owns as many rolls as its percent. Weights 70, 5 and 25 sort to 5, 25, 70, so roll
// 4 takes the 5, roll 29 the 25 and roll 30 the 70. The result points into `rewards`, which the
// next call sorts again, so GetRandomInfo hands out a copy.
const RewardDim* BoxGradeInfo::OutcomeOf(int roll) {
    if (rewards.empty()) return nullptr;
    std::ranges::stable_sort(rewards, {}, &RewardDim::percent);
    int64_t sum = 0;
    for (const RewardDim& outcome : rewards) {
        sum += outcome.percent;
        if (roll < sum) return &outcome;
    }
    Qel::LogErrorFormat("selected == null {} random value {}", boxType, roll);
    return &rewards.front();
}

RewardDim GiftBoxInfoMgr::GetRandomInfo(std::string_view boxType) {
    BoxGradeInfo* box = GetInfo(boxType);
    if (const RewardDim* outcome =
            box ? box->OutcomeOf(Random::Rules().Range(0, RewardDim::kCertain)) : nullptr)
        return *outcome;
    Log::Error(fmt::format("BoxInfo has nothing for the box \"{}\"", boxType));
    return {};
}
