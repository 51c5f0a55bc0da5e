#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "engine/graphics/Sprite.h"
#include "liveops/wheels/WheelPopup.h"

class Image;
class Label;
struct Cooldown;
struct Reward;

/// The lobby's wheel: a free spin every 12 hours, and one for an advert every 6.
class RoulettePopup final : public WheelPopup {
public:
    static bool isCanSpin();
    static bool isCanAD_Spin();
    /// Nothing before the first free spin.
    static std::optional<DateTime> NextFreeSpinTime();

    void OnSpinButtonPressed();
    void OnAdSpinButtonPressed();
    /// Refused from the start of a spin until its prize has been collected.
    void OnQuitButtonPressed() override;
    void UpdateBtnState();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    /// A spin is under way, from the advert or the press that begins it until its prize has been collected,
    /// or the popup is going.
    bool IsBusy() const;
    void OnAdvertClosed(bool isEarned);
    void Spin(const Cooldown& wait);
    void Pay(const Reward& prize, const Cooldown& wait);
    void OnPrizeCollected(const Cooldown& wait);
    void ShowWait(Image& face, Label& caption, const Cooldown& wait, std::string readyTerm);

    Ref<SceneObject> closeBtn;
    Ref<Image> spinBtnImg;
    Ref<Label> spinBtnText;
    Ref<Image> adSpinBtnImg;
    Ref<SceneObject> adBtn;
    Ref<Label> adSpinBtnText;
    Sprite spinBtnGraySprite;
    Color greyOutline_;
    /// The wheel stops a frame before its prize shows, and the spin is used up only then: no other spin may
    /// start until the prize has been collected.
    bool prizeDue_ = false;
    /// A button clicks a moment after its press, so a press that follows the advert's at once is answered
    /// while the advert is showing; the advert's answer is waited for all the same.
    bool advertDue_ = false;
};
