/*
 * Lights a star when the value of a bar reaches its threshold, and puts it out when the value
 * falls below. PlaceOn sets the threshold that Follow compares with, so it comes first.
 */
#include "ingame/hud/ScoreStarWidget.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Image.h"

namespace Corvalis {

REGISTER_COMPONENT(ScoreStarWidget);

namespace {

constexpr Color kOnTint = Color::FromRgb(0xffeb04);

}  // namespace

void ScoreStarWidget::Describe(Description& d) {
    d.Field("Image", Image);
    d.Field("OnSprite", OnSprite);
    d.Field("OffSprite", OffSprite);
}

void ScoreStarWidget::Activate() {
    isOn_ = true;
    Image->sprite = OnSprite;
    Image->color = kOnTint;
}

void ScoreStarWidget::Deactivate() {
    isOn_ = false;
    Image->sprite = OffSprite;
    Image->color = kWhite;
}

void ScoreStarWidget::PlaceOn(const ::Image& bar, int threshold, int most) {
    threshold_ = threshold;
    // On a bar 200 wide, a threshold of 333 out of 1000 is cut to 33 percent and lands at 66.
    Object().SetLocalPosition({bar.Object().Size().x * BarFraction(threshold, most), 0});
    Deactivate();
}

bool ScoreStarWidget::Follow(int value) {
    if (value < threshold_) Deactivate();
    // A star that is already lit reports false, so the burst and the owner's sound come once for
    // each lighting.
    if (value < threshold_ || isOn_) return false;
    Activate();
    GetComponent<Animator>()->Play("Achieved");
    Object().GetComponentInChildren<ParticleEmitter>(true)->Play();
    return true;
}

}  // namespace Corvalis
