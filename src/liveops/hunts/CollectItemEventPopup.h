#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "engine/graphics/Sprite.h"
#include "foundation/screens/Popup.h"

class Image;
class Label;
struct CollectRewardInfo;

/// The player's progress in the diamond event, and the claim of a grade's gift box. It closes when the event
/// is not on.
class CollectItemEventPopup final : public Popup {
public:
    void init();
    void SetTargetTime(DateTime targetTime);
    /// Claims the box if the goal is reached, and closes either way.
    void OnRecvRewardPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void ShowGrade(const CollectRewardInfo& grade);

    Ref<Label> countText;
    Ref<Label> timerText;
    Ref<Label> gradeText;
    Ref<Image> progressbar;
    Ref<Image> boxImage;
    Ref<Label> btnText;
    /// Matched to a box by their names.
    std::vector<Sprite> boxSprites;
};
