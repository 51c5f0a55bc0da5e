#pragma once

#include <chrono>

#include "foundation/screens/Popup.h"

class AnimatedButton;
class Label;

/// Offers all lives for coins, or one for a rewarded advert.
class BuyLivesPopup final : public Popup {
public:
    void OnRefillButtonPressed();
    void OnAdButtonPressed();
    void DisableRefillButton();
    /// The life is given even when the popup has been closed meanwhile.
    static void GetReward();

    void Describe(Description& d) override;

private:
    void OnStart() override;

    void ShowCountdown(std::chrono::seconds timeLeft, int lives);
    void ShowLives(int lives);

    Ref<Label> refillCostText;
    Ref<AnimatedButton> refillButton;
    Ref<AnimatedButton> adButton_;
    Ref<Label> livesText_;
    Ref<Label> countdownText_;
};
