#pragma once

#include "liveops/shop/OfferPopup.h"

class Toggle;

/// Offers to remove the adverts.
class AdsFreePopup final : public OfferPopup {
public:
    /// Whether the offer is due after this many interstitials of the run.
    static bool isShowAdsPop(int count);
    /// Takes down the adverts that are on the screen.
    static void HideAdverts();

    void OnOkButtonPressed();

    bool AllowsNoAdButton() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Toggle> doNotShowToggle;
    bool wantsRest_ = false;
};
