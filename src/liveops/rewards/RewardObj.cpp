/*
 * Fills one reward icon with its type, amount and picture. The skeleton's name decides which of
 * two pictures shows: the moving one if there is a name, the still one if not.
 */
#include "liveops/rewards/RewardObj.h"

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/log/Qel.h"
#include "foundation/util/NumberText.h"
#include "liveops/rewards/Reward.h"

REGISTER_COMPONENT(RewardObj);

void RewardObj::Describe(Description& d) {
    d.Field("spineUI", spineUI);
    d.Field("itemImg", itemImg);
    d.Field("itemAmountLabel", itemAmountLabel);
    d.Field("type", type);
    d.Field("amount", amount);
}

void RewardObj::SetData(std::string newType, int newAmount) {
    type = std::move(newType);
    amount = newAmount;
    // One "box1" has an empty label, three show "x 3", and a single Bomb still shows "x 1".
    const bool isOneBox = Reward{type, amount}.IsBox() && amount <= 1;
    itemAmountLabel->SetText(isOneBox ? "" : "x " + WithThousands(amount));

    const std::string sprite = RewardSprite(type);
    // An unknown type stops here with its label already set, and both pictures stay as they were.
    if (sprite.empty()) return Qel::LogError("Resward type error : " + type);

    const std::string skeleton = RewardSkeleton(type);
    itemImg->Object().SetActive(skeleton.empty());
    spineUI->Object().SetActive(!skeleton.empty());
    if (skeleton.empty()) {
        itemImg->sprite = Sprite(sprite);
    } else {
        spineUI->data = SkeletonData(skeleton);
        spineUI->Reinitialize();
    }
}
