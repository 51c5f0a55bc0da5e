#pragma once

#include "engine/scene/Component.h"

class Label;
class PassTrack;
struct PremiumPassLevel;

/// The row of one level in the pass popup.
class PremiumPassItem final : public Component {
public:
    void Fill(const PremiumPassLevel& levelData);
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
