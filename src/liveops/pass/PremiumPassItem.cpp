/*
 * Fills one level's row of the pass: its number, whether it is reached, and its two tracks. Each
 * PassTrack works out its own state from the record, so after a change the row only passes the
 * refresh on to the track concerned.
 */
#include "liveops/pass/PremiumPassItem.h"

#include <array>

#include "backend/records/UserInfoMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/text/Label.h"
#include "liveops/pass/PassTrack.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/rewards/Reward.h"

REGISTER_COMPONENT(PremiumPassItem);

namespace {

/// The rewards of the pass that move.
constexpr std::array<std::string_view, 4> kBoosters = {RewardType::kBomb, RewardType::kNukeBomb,
                                                       RewardType::kHorizontalBomb, RewardType::kFireBall};
constexpr std::string_view kIconClip = "none";

}  // namespace

void PremiumPassItem::Describe(Description& d) {
    d.Field("LevelText", LevelText);
    d.Field("premium", premium_);
    d.Field("free", free_);
    d.Field("reachedMark", reachedMark_);
}

void PremiumPassItem::Fill(const PremiumPassLevel& levelData) {
    LevelText->SetText(std::to_string(levelData.level));
    // Levels up to and including the player's own count as reached.
    reachedMark_->SetActive(levelData.level <= UserInfoMgr::UserInfo().premium_pass_level);
    premium_->Fill(levelData.level, levelData.pre_rewards);
    free_->Fill(levelData.level, levelData.free_rewards);
}

// The skeleton data has to be in place before Reinitialize, and the clip is started last, on the
// rebuilt skeleton. Rewards outside kBoosters return before anything is touched.
void PremiumPassItem::SetSpineIcon(Skeleton& icon, std::string_view rewardType) {
    if (std::ranges::find(kBoosters, rewardType) == kBoosters.end()) return;
    icon.data = SkeletonData(RewardSkeleton(rewardType));
    icon.Reinitialize();
    icon.Play(kIconClip, true);
}

// Enough after the pass is bought, since only the premium track's lock depends on owning it.
void PremiumPassItem::SetPreRewards() {
    premium_->Refresh();
}

void PremiumPassItem::SetFreeRewards() {
    free_->Refresh();
}
