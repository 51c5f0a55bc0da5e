#pragma once

#include "board/Kinds.h"
#include "foundation/screens/Popup.h"

class Image;
class Label;

namespace Corvalis {

class InGameBoosterButton;

/// Sells a pack of one booster in the middle of a level, and loads the first of them.
class BuyBoostersPopup final : public Popup {
public:
    static void Pop(InGameBoosterButton& button);
    static int GetBoosterCost(PurchasableBoosterBubbleType type);
    static int GetBoosterAmount(PurchasableBoosterBubbleType type);

    void Initialize(PurchasableBoosterBubbleType bubbleType, InGameBoosterButton& button);
    void OnBuyButtonPressed();
    void OnAdRewardButtonPressed();
    void AddItem(int amount);

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Image> boosterImage;
    Ref<Label> boosterNameText, boosterAmountText, boosterDescriptionText;
    Ref<Label> boosterPriceText, boosterPriceTextOn2Button;
    /// The second layout adds an advert, which only the undo's shop offers.
    Ref<SceneObject> oneButtonRoot, twoButtonRoot;

    PurchasableBoosterBubbleType boosterBubbleType{};
    Ref<InGameBoosterButton> boosterButton;
};

}  // namespace Corvalis
