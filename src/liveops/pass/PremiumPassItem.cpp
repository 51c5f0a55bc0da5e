#include "liveops/pass/PremiumPassItem.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "liveops/pass/PassTrack.h"
#include "liveops/pass/PremiumPassMgr.h"

REGISTER_COMPONENT(PremiumPassItem);

void PremiumPassItem::Describe(Description& d) {
    d.Field("LevelText", LevelText);
    d.Field("premium", premium_);
    d.Field("free", free_);
    d.Field("reachedMark", reachedMark_);
}

void PremiumPassItem::Fill(const PremiumPassLevel& levelData) {
    LevelText->SetText(std::to_string(levelData.level));
    reachedMark_->SetActive(levelData.level <= UserInfoMgr::UserInfo().premium_pass_level);
    premium_->Fill(levelData.level, levelData.pre_rewards);
    free_->Fill(levelData.level, levelData.free_rewards);
}

void PremiumPassItem::SetPreRewards() {
    premium_->Refresh();
}

void PremiumPassItem::SetFreeRewards() {
    free_->Refresh();
}
