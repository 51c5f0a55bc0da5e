/*
 * Shows one level's rewards on one track of the pass and lets the player claim them. Fill stores
 * the level and its rewards and lays out the slots; Refresh then derives padlocks, ticks and the
 * button from the player's record, so it can be called alone whenever a claim or a purchase
 * changes that record. A claim is marked first and its rewards are handed to the popup afterwards.
 */
#include "liveops/pass/PassTrack.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/util/NumberText.h"
#include "liveops/pass/PremiumPassItem.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/rewards/RewardObj.h"
#include "liveops/rewards/RewardPopup.h"

REGISTER_COMPONENT(PassTrack);

namespace {

/// Of the rewards, when they do not fill every slot.
constexpr float kRoomyScale = 1.22f;

}  // namespace

void PassTrack::Slot::Describe(Description& d) {
    d.Field("root", root);
    d.Field("icon", icon);
    d.Field("amount", amount);
    d.Field("check", check);
}

void PassTrack::Describe(Description& d) {
    d.Field("isPremium", isPremium_);
    d.Field("slots", slots_);
    d.Field("nullItemImage", nullItemImage);
    d.Field("GetButton", GetButton);
    d.Field("LockSprite", LockSprite);
    d.Field("CheckSprite", CheckSprite);
    d.Handler("OnGetButtonPressed", this, &PassTrack::OnGetButtonPressed);
}

// Rewards beyond the number of slots are not drawn, but they stay in rewards_ and are claimed with
// the rest.
void PassTrack::Fill(int level, std::vector<Reward> rewards) {
    level_ = level;
    rewards_ = std::move(rewards);
    for (size_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        // A reward of amount 0 leaves its slot hidden, not closed up: with gold 0 and one bomb,
        // the first slot is off and the second on.
        slot.root->SetActive(index < rewards_.size() && rewards_[index].amount != 0);
        if (!slot.root->IsActive()) continue;
        const Reward& reward = rewards_[index];
        slot.icon->SetData(reward.type, reward.amount);
        PremiumPassItem::SetSpineIcon(slot.icon->Spine(), reward.type);
        if (reward.type == RewardType::kGold) slot.amount->SetText(WithThousands(reward.amount) + "G");
    }
    const auto shown = std::ranges::count_if(slots_, [](const Slot& slot) { return slot.root->IsActive(); });
    // Scales the parent that holds the slots, so at least one slot must be set up.
    slots_.front().root->Parent()->SetLocalScale(shown < std::ssize(slots_) ? kRoomyScale : 1);
    nullItemImage->SetActive(PremiumPassMgr::IsBlank(rewards_));
    Refresh();
}

bool PassTrack::IsLocked() const {
    return isPremium_ && !UserInfoMgr::UserInfo().isBuySeasonPass();
}

bool PassTrack::CanClaim() const {
    return !IsLocked() && PremiumPassMgr::PassItemGetButtonActive(level_, rewards_, isPremium_);
}

// A locked track shows the padlock on its slots whatever has been claimed; an open one shows the
// tick only once the level is claimed.
void PassTrack::Refresh() {
    for (const Slot& slot : slots_) {
        slot.check->sprite = IsLocked() ? LockSprite : CheckSprite;
        slot.check->Object().SetActive(IsLocked() || PremiumPassMgr::PassItemCheckActive(level_, isPremium_));
    }
    GetButton->SetActive(CanClaim());
}

void PassTrack::OnGetButtonPressed() {
    // Asked again at the press: after the first one the level is marked as claimed, so a second
    // press gives nothing.
    if (!CanClaim()) return;
    PremiumPassMgr::MarkClaimed(level_, isPremium_);
    // The popup gets its own copy of the rewards, so a later Fill of this track cannot change
    // them.
    RewardPopup::Pop([rewards = rewards_](RewardPopup* popup) {
        popup->SetInfo(rewards, UserInfoMgr::UserInfo().subscribed_vip);
    });
    Refresh();
}
