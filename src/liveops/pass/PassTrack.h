#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "liveops/rewards/Reward.h"

class Image;
class Label;
class RewardObj;

/// The free or the premium half of a row of the pass: its rewards, and the button that claims them.
class PassTrack final : public Component {
public:
    void Fill(int level, std::vector<Reward> rewards);
    /// Shows whether the rewards are locked, waiting or claimed.
    void Refresh();
    void OnGetButtonPressed();

    void Describe(Description& d) override;

private:
    /// The place of one reward.
    struct Slot {
        Ref<SceneObject> root;
        Ref<RewardObj> icon;
        Ref<Label> amount;
        /// The padlock or the tick over it.
        Ref<Image> check;

        void Describe(Description& d);
    };

    bool IsLocked() const;
    bool CanClaim() const;

    bool isPremium_ = false;
    std::vector<Slot> slots_;
    Ref<SceneObject> nullItemImage;
    Ref<SceneObject> GetButton;
    Sprite LockSprite;
    Sprite CheckSprite;

    int level_ = 0;
    std::vector<Reward> rewards_;
};
