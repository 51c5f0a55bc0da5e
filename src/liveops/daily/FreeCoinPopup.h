#pragma once

#include <functional>

#include "foundation/screens/Popup.h"

class AnimatedButton;
class Image;
class Label;
class Toggle;

/// Five adverts a day, each worth more gold than the last, and a gift box after the fifth.
class FreeCoinPopup final : public Popup {
public:
    static constexpr int kAdvertsPerDay = 5;

    /// Opens it at the player's own request, so without the do-not-show toggle.
    static void Pop(std::function<void(FreeCoinPopup*)> onOpened = {});
    static bool HasAdvertsLeft();
    /// There are adverts left, and the player has not asked for a rest from them.
    static bool isShowAdsPop();
    /// What the advert after `grade` earlier ones of the day pays.
    static int CurrentCoin(int grade);
    static int TotalCoin();

    void init();
    void HideDonotShowToggle();
    void OnRecvRewardPressed();
    void GetReward();
    /// Refused while an advert's answer is awaited.
    void Close() override;

    void Describe(Description& d) override;

private:
    void OnStart() override;

    Ref<Label> coinText;
    Ref<Label> descText;
    Ref<Image> progressbar;
    Ref<AnimatedButton> btnReward;
    Ref<Label> btnText;
    Ref<SceneObject> doNotShowToggleRoot;
    Ref<Toggle> doNotShowToggle;
    /// From the press that asks for an advert until its answer. A button clicks a moment after its press, so
    /// a press that follows at once is answered while the advert shows.
    bool advertDue_ = false;
};
