#pragma once

#include "foundation/screens/Popup.h"

class Label;

namespace Corvalis {

class GameScreen;

/// Sells extra shots in the middle of a level, for coins or an advert.
class MoreBubblesPopup final : public Popup {
public:
    void SetInfo(GameScreen& screen);
    void OnBuyButtonPressed();
    void OnAdButtonPressed();
    void OnQuitButtonPressed() { Close(); }
    void GetReward();
    /// Flies that many shots to the launcher.
    void AddBubble(int add);

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Label> numBubblesText, priceText;
    Ref<GameScreen> gameScreen;
};

}  // namespace Corvalis
