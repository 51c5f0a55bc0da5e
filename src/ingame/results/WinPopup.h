#pragma once

#include "engine/graphics/Sprite.h"
#include "ingame/results/EndGamePopup.h"

class Image;
class Skeleton;

namespace Corvalis {

class StarProgressWidget;

/// Shows the stars and the way to the next gift box, and leads on to the next level. Its opener calls
/// SetLevel, SetScore and SetStars, in that order.
class WinPopup final : public EndGamePopup {
public:
    static void Pop(std::function<void(WinPopup*)> onComplete);

    void SetLevel(int level);
    void SetStars(int stars);

    /// The level's gift box if one is due, perhaps an interstitial, and then NextStep.
    void OnNextButtonPressed();
    /// Gives way to the next level's start popup; after the last special stage, to the map.
    void NextStep();
    /// Asks for a review after a few of the levels, when there is a store to leave one in.
    void ShowRatePopup();

    void Describe(Description& d) override;

private:
    void OnLeave() override;
    bool IsLastSpecialStage() const;
    void SetGiftProgress();
    void ShowGiftProgress(int span, int value);
    void ReportSpecialStage() const;
    Routine PopupSpine(Ref<Skeleton> anim, int index);
    bool OpenRewardBox();

    std::vector<Ref<Skeleton>> starSpine;
    std::vector<Ref<SceneObject>> starParticles;
    Ref<StarProgressWidget> prgsToGift;
    std::vector<Sprite> boxSprites;
    Ref<Image> boxImage;
    int lv = 0;
};

}  // namespace Corvalis
