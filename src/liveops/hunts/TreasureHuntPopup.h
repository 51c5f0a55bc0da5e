#pragma once

#include <functional>

#include "foundation/screens/Popup.h"

class Label;
class Skeleton;

/// Shows a step of the treasure hunt: the chest, the key with its countdown, or the chest opening. It lies
/// outside the screen's stack of popups.
class TreasureHuntPopup final : public Popup {
public:
    static void Pop(std::function<void(TreasureHuntPopup*)> onOpened);
    /// Whether winning that level is a step of the hunt.
    static bool isShowTreasurePop(int level);
    /// The hunt never asks for the player's attention in the lobby.
    static bool isTreasureHunt() { return false; }

    /// After a win (`gameScreen`) it takes the step for that level; from the lobby it only shows where the
    /// hunt stands.
    void SetData(int level, bool gameScreen);
    /// Takes the offer that removes adverts, and closes once it is granted.
    void OnOkPressed();
    /// Waits for a chest that is opening.
    void Close() override;

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnDestroy() override;
    void ShowChest();
    void ShowKey();
    Routine OpenChest();

    Ref<SceneObject> BoxRoot;
    Ref<SceneObject> KeyRoot;
    Ref<SceneObject> rewardBtn;
    Ref<Label> timerText;
    Ref<Skeleton> RewardSpine;
    Ref<Label> message_;
    bool isOpeningChest_ = false;
};
