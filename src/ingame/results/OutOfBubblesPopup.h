#pragma once

#include "foundation/screens/Popup.h"

class Label;

namespace Corvalis {

class GameScreen;

/// Offers more shots, for coins or an advert, before the level is given up. Whatever the player does here
/// ends in a continue, in the lose popup or in this offer again.
class OutOfBubblesPopup final : public Popup {
public:
    /// Opens it under the screen's coin counter.
    static void Open(GameScreen& screen);

    void SetInfo(GameScreen& screen);

    /// Also the back key.
    void OnQuitButtonPressed();
    void OnBuyButtonPressed();
    void OnAdButtonPressed();
    /// An advert for a spin of the extra-bubbles wheel, offered once in an attempt.
    void OnBubbleWheelPressed();
    void GetReward();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    /// Closing, or waiting for an advert's answer. A button clicks a moment after its press, so a press that
    /// follows an advert's at once is answered while the advert shows; it may neither buy nor give up what
    /// the advert is about to give.
    bool IsDeciding() const;
    void WatchAdvert(Action onReward);
    void Continue();

    Ref<Label> numBubblesText;
    Ref<Label> priceText;
    Ref<Label> advertText_;
    Ref<SceneObject> wheelButton_;
    Ref<GameScreen> gameScreen;
};

}  // namespace Corvalis
