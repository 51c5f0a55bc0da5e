/*
 * Grants prizes, shows them and flies them to the counters. The SetInfo forms end in Grant, which
 * credits and saves before anything is animated, so the animations only show what has already been
 * given. A box keeps `root` hidden until its opening clip calls Reveal, while other prizes show at
 * once. Closing starts the flight, then either waits for it to land or passes the boxes that are
 * left to a new popup. Each popup should be filled once, because Grant adds to the icons that are
 * there.
 */
#include "liveops/rewards/RewardPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/CheckExcute.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "liveops/missions/MissionMgr.h"
#include "liveops/rewards/GiftBoxInfoMgr.h"
#include "liveops/rewards/GiftBoxPopup.h"
#include "liveops/rewards/OwedBoxes.h"
#include "liveops/rewards/RewardObj.h"

REGISTER_COMPONENT(RewardPopup);

using Corvalis::PropertyCollectAnimMgr;

namespace {
constexpr int kVipFactor = 2;
constexpr float kRevealSeconds = 1.5f;
constexpr float kScaleInBox = 0.3f;
}  // namespace

void RewardPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("root", root);
    d.Field("btnObj", btnObj);
    d.Field("secondaryText", secondaryText);
    d.Field("rewardObjStartPos", rewardObjStartPos);
    d.Field("rewardObjEndPos", rewardObjEndPos);
    d.Field("rewardGrid", rewardGrid);
    d.Field("rewardObjPrefab", rewardObjPrefab);
    d.Field("giftboxPrefab", giftboxPrefab);
    d.Field("VIPImage", VIPImage);
    d.Handler("OnCloseButtonPressed", this, &RewardPopup::OnCloseButtonPressed);
}

void RewardPopup::Pop(std::function<void(RewardPopup*)> onOpened) {
    BaseScreen::Pop<RewardPopup>(std::move(onOpened));
}

void RewardPopup::PopBox(std::string boxType) {
    Pop([boxType = std::move(boxType)](RewardPopup* popup) { popup->SetInfo(boxType, false); });
}

// Goes through SetInfoList even for one box, because that is the form that takes the box off the
// owed list. PopBox calls SetInfo, which leaves that list alone.
void RewardPopup::PopOwedBox(std::string boxType) {
    Pop([boxType = std::move(boxType)](RewardPopup* popup) { popup->SetInfoList({boxType}, false); });
}

void RewardPopup::PopOwedBoxes() {
    Pop([](RewardPopup* popup) { popup->SetInfoList(OwedBoxes::All(), false); });
}

void RewardPopup::OnEnable() {
    // The back key takes the same path as the button, so prizes still fly and any boxes left still
    // open.
    if (UseBackKey && !IsClosing()) SubscribeBackKeyHandler({this, &RewardPopup::OnCloseButtonPressed});
}

RewardPopup* RewardPopup::SetInfo(const std::string& boxType, bool VIPBonus) {
    secondaryText->SetText("");
    Grant(GiftBoxInfoMgr::Get()->GetRandomInfo(boxType).rewards, VIPBonus);
    // Hidden only after the grant, so the icons are ready when Reveal shows them. IsOpeningBox
    // reads this same state.
    root->SetActive(false);
    GiftBoxAnimationPlay(boxType);
    return this;
}

RewardPopup* RewardPopup::SetInfo(const DailyBonus& bonus, bool VIPBonus) {
    // Only the first reward is looked at to decide whether the bonus is a box. The box form is
    // called without the VIP bonus whatever the caller passed.
    if (!bonus.rewards.empty() && bonus.rewards.front().IsBox())
        return SetInfo(bonus.rewards.front().type, false);
    ShowWithoutBox(bonus.rewards, VIPBonus);
    // Must come after ShowWithoutBox, which clears this text.
    secondaryText->SetTerm("Reward_Day", bonus.day);
    return this;
}

RewardPopup* RewardPopup::SetInfo(const Reward& reward, bool VIPBonus) {
    if (reward.IsBox()) return SetInfo(reward.type, false);
    ShowWithoutBox({reward}, VIPBonus);
    return this;
}

RewardPopup* RewardPopup::SetInfo(const std::vector<Reward>& rewards, bool VIPBonus) {
    std::vector<Reward> worthwhile = rewards;
    // Works on a copy, so the caller's list keeps its zero amounts.
    std::erase_if(worthwhile, [](const Reward& reward) { return reward.amount == 0; });
    ShowWithoutBox(worthwhile, VIPBonus);
    return this;
}

void RewardPopup::SetInfoList(const std::vector<std::string>& boxTypes, bool VIPBonus) {
    rewardBoxList.insert(rewardBoxList.end(), boxTypes.begin(), boxTypes.end());
    if (rewardBoxList.empty()) return Qel::LogError("rewardBoxList.Count == 0");
    // In the step that grants the box, whose save holds both.
    SetInfo(rewardBoxList.front(), VIPBonus);
    OwedBoxes::Remove(rewardBoxList.front());
    // Erased last, because the calls above still read the front entry. What stays in the list is
    // what the next popup will open.
    rewardBoxList.erase(rewardBoxList.begin());
    MissionMgr::Get()->ClearRewardList();
}

// The icon gets the doubled amount too, so the picture and the flight match what was credited: 50
// with the bonus is 100 in all three. The save comes once, after the whole list.
void RewardPopup::Grant(const std::vector<Reward>& rewards, bool VIPBonus) {
    VIPImage->SetActive(VIPBonus);
    for (const Reward& reward : rewards) {
        const int amount = reward.amount * (VIPBonus ? kVipFactor : 1);
        UserInfoMgr::AddItemUserInfo(reward.type, amount, false);
        RewardObj& icon = rewardObjPrefab.Instantiate<RewardObj>(rewardGrid);
        icon.SetData(reward.type, amount);
        rewardObjArray.emplace_back(&icon);
    }
    UserInfoMgr::saveLocal();
}

void RewardPopup::ShowWithoutBox(const std::vector<Reward>& rewards, bool VIPBonus) {
    secondaryText->SetText("");
    root->SetActive(true);
    giftboxPrefab->Object().SetActive(false);
    Grant(rewards, VIPBonus);
    SoundPlayer::PlaySoundFx(Sound::kReachedGoal);
}

void RewardPopup::GiftBoxAnimationPlay(const std::string& boxType) {
    giftboxPrefab->Object().SetActive(true);
    // Reveal is the only thing that shows `root` again for a box, so the clip has to be played
    // here for the prizes to appear.
    giftboxPrefab->SetGrade(boxType, true, [this] { Reveal(); });
}

// The grid starts at 0.3 of its size at the start position, and grows to full size as it moves to
// the end position. Both tweens share one duration and ease, so they finish together.
void RewardPopup::Reveal() {
    root->SetActive(true);
    rewardGrid->SetPosition(rewardObjStartPos->Position());
    rewardGrid->SetLocalScale(kScaleInBox);
    Tweens::Move(*rewardGrid, rewardObjEndPos->Position(), kRevealSeconds).WithEase(Ease::OutExpo);
    Tweens::Scale(*rewardGrid, 1, kRevealSeconds).WithEase(Ease::OutExpo);
}

void RewardPopup::OnCloseButtonPressed() {
    // Only the first press counts. The popup can stay open while the icons fly, and a second press
    // would fly them again or open the next box twice.
    if (std::exchange(isCollected_, true)) return;
    btnObj->SetActive(false);
    CoinsSystem::ShowCoinUpdateStop(false);
    FlyToCounters();

    if (rewardBoxList.empty()) return CloseOnceLanded();
    // The list is copied into the callback, because this popup closes without waiting for the next
    // one to use it. The bonus is false here, so with boxes A, B and C only A can be doubled.
    Pop([boxes = rewardBoxList](RewardPopup* next) { next->SetInfoList(boxes, false); });
    Close();
}

void RewardPopup::FlyToCounters() {
    // Without a flight manager nothing flies, and CloseOnceLanded then counts everything as
    // landed. The prizes were credited earlier, so only the show is lost.
    if (!PropertyCollectAnimMgr::Inst) return;
    std::vector<PropertyCollectAnimMgr::RewardObjInfo> lines;
    lines.reserve(rewardObjArray.size());
    for (const RewardObj* icon : rewardObjArray)
        lines.push_back({icon->Object().Position(), icon->type, icon->amount});
    PropertyCollectAnimMgr::Inst->Collect(lines);
}

void RewardPopup::CloseOnceLanded() {
    const auto hasLanded = [] {
        return !PropertyCollectAnimMgr::Inst || PropertyCollectAnimMgr::Inst->ActiveCount() == 0;
    };
    // Bound to the screen, which must get its lock back even if the popup is gone.
    BaseScreen* screen = ParentScreen;
    screen->LockInput();
    // The lock is released first and does not depend on the popup, whose reference is checked
    // because it may have gone during the wait.
    CheckExcute::Subscribe(screen, hasLanded, [screen, popup = Ref(this)] {
        screen->UnlockInput(false);
        if (popup) popup->Close();
    });
}
