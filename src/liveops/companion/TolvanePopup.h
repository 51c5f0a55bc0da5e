#pragma once

#include "foundation/screens/Popup.h"

class Label;

/// Links the player to the companion service, shows the points earned there and offers adverts for more.
/// The service is Korean, and so are its texts in every language.
class TolvanePopup final : public Popup {
public:
    /// Service adverts a day.
    static constexpr int maxVyqAd = 5;

    void SetText();
    void OnClickGoTolvane();
    void OnClickTolvaneAD();
    /// Asks for the advert's points, and counts the advert whatever the answer.
    void GetReward();
    /// In the lobby a coin flies to the points, and then `onComplete` runs. Elsewhere nothing happens.
    void SetEffect(Action onComplete);

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnStateChanged();

    Ref<Label> vyqSnNum;
    Ref<Label> curVyqPoint;
    Ref<Label> accVyqPoint;
    Ref<Label> btnText;
    Ref<SceneObject> EffectposDummy;
    Ref<SceneObject> adRewardBtn;
    Ref<Label> adRewardDesc;
};
