#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "foundation/screens/Popup.h"
#include "liveops/rewards/Reward.h"

class GiftBoxPopup;
class Label;
class RewardObj;

/// Hands out every prize: it grants and saves at once, shows what was given, and flies it to the counters
/// when it closes. With `VIPBonus` the amounts are doubled.
class RewardPopup final : public Popup {
public:
    /// `onOpened` calls one form of SetInfo, or SetInfoList.
    static void Pop(std::function<void(RewardPopup*)> onOpened);
    /// Opens one gift box, which is not doubled.
    static void PopBox(std::string boxType);
    /// Opens a box that is owed (see OwedBoxes), which is not doubled, and takes it off.
    static void PopOwedBox(std::string boxType);
    /// Opens the boxes that were earned in an earlier game and never opened.
    static void PopOwedBoxes();

    RewardPopup* SetInfo(const std::string& boxType, bool VIPBonus);
    /// In these two forms a gift box is opened, and is never doubled.
    RewardPopup* SetInfo(const DailyBonus& bonus, bool VIPBonus);
    RewardPopup* SetInfo(const Reward& reward, bool VIPBonus);
    /// Skips rewards of amount 0.
    RewardPopup* SetInfo(const std::vector<Reward>& rewards, bool VIPBonus);
    /// Opens the missions' boxes, one popup after another. Only the first is doubled. Each box that is opened
    /// is no longer owed.
    void SetInfoList(const std::vector<std::string>& boxTypes, bool VIPBonus);

    void GiftBoxAnimationPlay(const std::string& boxType);
    /// The prizes are not in sight yet.
    bool IsOpeningBox() const { return !root->IsActive(); }
    void OnCloseButtonPressed();

    /// What has been granted, in order.
    std::vector<Ref<RewardObj>> rewardObjArray;

    void Describe(Description& d) override;

private:
    void OnEnable() override;

    void Grant(const std::vector<Reward>& rewards, bool VIPBonus);
    void ShowWithoutBox(const std::vector<Reward>& rewards, bool VIPBonus);
    void Reveal();
    void FlyToCounters();
    void CloseOnceLanded();

    Ref<SceneObject> root;
    Ref<SceneObject> btnObj;
    Ref<Label> secondaryText;
    Ref<SceneObject> rewardObjStartPos;
    Ref<SceneObject> rewardObjEndPos;
    Ref<SceneObject> rewardGrid;
    Template rewardObjPrefab;
    Ref<GiftBoxPopup> giftboxPrefab;
    Ref<SceneObject> VIPImage;
    std::vector<std::string> rewardBoxList;
    bool isCollected_ = false;
};
