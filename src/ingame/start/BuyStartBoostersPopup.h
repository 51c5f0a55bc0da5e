#pragma once

#include "board/Kinds.h"
#include "engine/graphics/Sprite.h"
#include "foundation/screens/Popup.h"

class Image;
class Label;

namespace Corvalis {

class StartingBoosterButton;

/// Sells a pack of one kind of jolt, and ticks that jolt's button.
class BuyStartBoostersPopup final : public Popup {
public:
    static void Pop(StartingBoosterButton& button, CoverType type);
    static int GetBoosterCost(CoverType type);
    static int GetBoosterAmount(CoverType type);

    void Initialize(CoverType bubbleType, StartingBoosterButton& button);
    void OnBuyButtonPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void Buy(int cost);

    /// The rainbow jolt, then the flash jolt.
    std::vector<Sprite> boosterSprites;
    Ref<Image> boosterImage;
    Ref<Label> boosterNameText, boosterAmountText, boosterDescriptionText, boosterPriceText;
    CoverType boosterBubbleType = CoverType::Spark;
    Ref<StartingBoosterButton> boosterButton;
};

}  // namespace Corvalis
