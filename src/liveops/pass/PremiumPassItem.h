#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;
class Skeleton;
class PassTrack;
struct PremiumPassLevel;

/// The row of one level in the pass popup.
class PremiumPassItem final : public Component {
public:
    void Fill(const PremiumPassLevel& levelData);
    /// A booster's icon gets that booster's moving picture, from its start and looping; the icon of any
    /// other reward is left as it is.
    static void SetSpineIcon(Skeleton& icon, std::string_view rewardType);
    void SetPreRewards();
    void SetFreeRewards();

    void Describe(Description& d) override;

private:
    Ref<Label> LevelText;
    Ref<PassTrack> premium_;
    Ref<PassTrack> free_;
    /// Lights up the level's number once the player has got there.
    Ref<SceneObject> reachedMark_;
};
