/*
 * Sizes and turns the wedges of two kinds of wheel and shows their prizes. SetData stores the
 * piece, has Place set the wedge's geometry, then fills in the label and the icon. Angles are in
 * degrees.
 */
#include "liveops/wheels/WheelPie.h"

#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/NumberText.h"
#include "liveops/rewards/RewardObj.h"

REGISTER_COMPONENT(RoulettePie);
REGISTER_COMPONENT(BubbleRoulettePie);

namespace {

constexpr int kMiddlePileFrom = 5;
constexpr int kLargePileFrom = 8;
constexpr float kSwellSeconds = 0.4f;

}  // namespace

void WheelPie::Describe(Description& d) {
    d.Field("pieImage", pieImage);
    d.Field("darkPieSprites", darkPieSprites);
    d.Field("iconRoot", iconRoot);
    d.Field("itemAmountLabel", itemAmountLabel);
    d.Field("farSpoke", farSpoke_);
}

void WheelPie::Place(int index, float startAngle, float endAngle) {
    const float width = endAngle - startAngle;
    // The sprites repeat round the wheel: with two of them, wedges 0, 2 and 4 take the first.
    pieImage->sprite = darkPieSprites.at(index % darkPieSprites.size());
    pieImage->fillAmount = width / 360;
    // Both angles are relative to the wedge, which is itself turned to startAngle. For 45 to 90
    // degrees the fill is 0.125, the icon sits at -22.5 and the far spoke at -45.
    iconRoot->SetLocalRotation(-width / 2);
    farSpoke_->SetLocalRotation(-width);
    Object().SetLocalRotation(startAngle);
}

void RoulettePie::Describe(Description& d) {
    WheelPie::Describe(d);
    d.Field("icon", icon_);
}

void RoulettePie::SetData(const RoulettePiece& piece, int index, float startAngle, float endAngle) {
    info = piece;
    Place(index, startAngle, endAngle);
    icon_->SetData(piece.reward.type, piece.reward.amount);
    itemAmountLabel->SetText(WithThousands(piece.reward.amount));
}

void BubbleRoulettePie::Describe(Description& d) {
    WheelPie::Describe(d);
    d.Field("iconImage", iconImage);
    d.Field("bubbleImgs", bubbleImgs);
}

void BubbleRoulettePie::SetData(const BubbleRoulettePiece& piece, int index, float startAngle,
                                float endAngle) {
    info = piece;
    Place(index, startAngle, endAngle);
    itemAmountLabel->SetText(fmt::format("+ {}", piece.count));
    // Each true comparison adds one to the index: 4 gives 0, 5 gives 1, 8 gives 2. With fewer than
    // three sprites at() can throw.
    iconImage->sprite = bubbleImgs.at((piece.count >= kMiddlePileFrom) + (piece.count >= kLargePileFrom));
    iconImage->SetNativeSize();
}

void BubbleRoulettePie::PlayAniSelected(Action onComplete) {
    // Keeps neighbouring wedges from covering the label as it swells.
    Object().MoveToFront();
    SceneObject& amount = itemAmountLabel->Object();
    Tweens::Scale(amount, amount.LocalScale() * 2.0f, kSwellSeconds)
        .WithEase(Ease::OutBounce)
        .Yoyo(2)
        .OnComplete(std::move(onComplete));
}

Image* BubbleRoulettePie::IconImage() const {
    return iconImage;
}
