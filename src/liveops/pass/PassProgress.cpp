/*
 * Shows the pass level with a text and a bar for the bubbles counted towards the next one, read
 * afresh from the record at each Show.
 */
#include "liveops/pass/PassProgress.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "liveops/pass/PremiumPassMgr.h"

void PassProgress::Describe(Description& d) {
    d.Field("LevelText", LevelText);
    d.Field("BubbleCountText", BubbleCountText);
    d.Field("BubbleCountSlider", BubbleCountSlider);
}

void PassProgress::Show() const {
    const UserInfo& user = UserInfoMgr::UserInfo();
    LevelText->SetText(std::to_string(user.premium_pass_level));
    // MaxLevel is -1 without a table, so this branch also covers that case and GetLevelInfo below
    // does not return null.
    if (user.premium_pass_level >= PremiumPassMgr::Get()->MaxLevel()) {
        BubbleCountText->SetTerm("Max");
        BubbleCountSlider->fillAmount = 1;
        return;
    }
    const int needed = PremiumPassMgr::Get()->GetLevelInfo(user.premium_pass_level + 1)->count;
    BubbleCountText->SetText(fmt::format("{} / {}", user.premium_pass_bubble_count, needed));
    // With 40 of 160 bubbles the bar stands at 0.25. The max keeps a count of 0 in the table from
    // dividing by zero.
    BubbleCountSlider->fillAmount = static_cast<float>(user.premium_pass_bubble_count) / std::max(needed, 1);
}
