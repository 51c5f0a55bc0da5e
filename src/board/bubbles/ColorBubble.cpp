/*
 * Gives the coloured bubble its picture, its diamond and its pop. Type and `collectable` together
 * choose the picture, and SetColor applies both. The diamond and the burst are children that, once
 * made, are only switched on and off, so they stay with the bubble from one use to the next:
 * OnDisable hides the burst and Renew the diamond. SetAni and Shake act on the cover alone, so a
 * bare bubble does not respond to them.
 */
#include "board/bubbles/ColorBubble.h"

#include <array>

#include "board/BubbleFactory.h"
#include "board/Clips.h"
#include "board/KindIcons.h"
#include "board/RunningLevel.h"
#include "board/covers/BubbleCover.h"
#include "board/effects/FxPool.h"
#include "board/effects/UpdateVisibility.h"
#include "board/turn/TurnPace.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(ColorBubble);

namespace {

// Indexed by the number of a ColorBubbleType, so the order here must follow the enum's. A number
// of 6 or more gets white.
constexpr std::array kSingleColors{Color::FromRgb(0x006ee6), Color::FromRgb(0xbeff3c),
                                   Color::FromRgb(0xff46be), Color::FromRgb(0x64f5ff),
                                   Color::FromRgb(0xeb321e), Color::FromRgb(0xffd800)};

constexpr const char* kDiamondTemplate = "Prefabs/Bubbles/Diamond";
constexpr const char* kBurstTemplate = "Prefabs/Bubbles/ColorPop";
constexpr const char* kBurstClipPrefix = "Fx_Bubble_";
constexpr std::string_view kExplodeClip = "Explode";

constexpr float kSwellScale = 1.25f;
constexpr int kPoppingLift = 10;
constexpr float kShakeSeconds = 0.1f;

}  // namespace

void ColorBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("ballSprite", ballSprite);
    d.Field("Type", Type);
    d.Field("collectable", collectable);
}

void ColorBubble::OnDisable() {
    Bubble::OnDisable();
    if (burst_) burst_->Object().SetActive(false);
}

Color ColorBubble::TypeColor(ColorBubbleType type) {
    const auto index = static_cast<size_t>(type);
    return index < kSingleColors.size() ? kSingleColors[index] : kWhite;
}

void ColorBubble::ChangeBubbleColor(ColorBubble& bubble, ColorBubbleType type) {
    SoundPlayer::PlaySoundFx(Sound::kStone);
    // Has to come before SetColor, which overwrites the Type that picks the burst.
    bubble.PlaceEffect(FxPool::Inst->GetColorBubbleParticle(bubble.Type));
    bubble.SetColor(type);
}

void ColorBubble::ChangeBubbleRandomColor(ColorBubble& bubble) {
    ChangeBubbleColor(bubble, BubbleFactory::Inst->GetRandomColor());
}

void ColorBubble::SetColor(ColorBubbleType type) {
    Type = type;
    ballSprite->sprite = KindIcon(type, collectable);
}

void ColorBubble::SetCollectType(COLLECT_TYPE type) {
    CollectType = type;
    const bool hasDiamond = type == COLLECT_TYPE::Diamond;
    if (hasDiamond && !diamond_) {
        diamond_ = &Template(kDiamondTemplate).Instantiate(spriteTransform);
        // Applies the present order once more, since the diamond did not exist when it was last
        // set.
        SetSortingOrder(GetSortingOrder());
    }
    if (diamond_) diamond_->SetActive(hasDiamond);
}

bool ColorBubble::Visible() const {
    return spriteTransform->GetComponent<UpdateVisibility>()->Visible();
}

SpriteGraphic& ColorBubble::BallSprite() const {
    return *ballSprite;
}

TilePtr ColorBubble::GetTileInfo() const {
    auto tile = std::make_shared<BubbleTileInfo>();
    tile->Type = Type;
    tile->collectable = collectable;
    RecordCover(*tile);
    return tile;
}

bool ColorBubble::isCanExplode() const {
    // Under these covers the answer is no, whatever CanBeDestroyed would say.
    const bool isHeld = TakesTheHit(coverType) || coverType == CoverType::Counter ||
                        coverType == CoverType::Shield || coverType == CoverType::Morph;
    return !isHeld && CanBeDestroyed(false);
}

void ColorBubble::Renew() {
    Bubble::Renew();
    // A bubble that left the board with its diamond, as one that falls does, carries none into its next use.
    SetCollectType(COLLECT_TYPE::None);
}

void ColorBubble::CollectDiamond() {
    if (CollectType != COLLECT_TYPE::Diamond) return;
    // Taken off before the rules are told, so a second call finds no diamond and collects nothing.
    SetCollectType(COLLECT_TYPE::None);
    Rules().CollectDiamond(Position());
}

float ColorBubble::StartPop() {
    if (Type == ColorBubbleType::NONE) return 0;
    // Hung on the hang body and not on `spriteTransform`, which SwellAndBurst switches off just as
    // the burst appears.
    if (!burst_) burst_ = &Template(kBurstTemplate).Instantiate<Skeleton>(&HangObject());
    // The clip is looked up by the enum's own name, so renaming a colour means renaming its clip.
    const std::string clip = kBurstClipPrefix + std::string(EnumName(Type));
    StartRoutine(SwellAndBurst(clip));
    // The swell and the clip play one after the other, so their times add up. A change to the
    // waits in SwellAndBurst must be matched here.
    return TurnPace::kSwellSeconds + burst_->ClipLength(clip);
}

Routine ColorBubble::SwellAndBurst(std::string clip) {
    AddSortingOrder(kPoppingLift);
    // Multiplies the scale it finds: a picture at 0.8 swells to 1.
    spriteTransform->SetLocalScale(spriteTransform->LocalScale() * kSwellScale);
    co_await Seconds(TurnPace::kSwellSeconds);
    spriteTransform->SetActive(false);
    burst_->Object().SetActive(true);
    // Read after the lift, so the burst shares it: a bubble at order 5 bursts at 15.
    burst_->sortingOrder = GetSortingOrder();
    burst_->Play(clip);
    PlaceEffect(FxPool::Inst->GetColorBubbleParticle(Type));
}

void ColorBubble::SetAni(std::string_view name, float timeScale) {
    Skeleton* skeleton = cover ? cover->SkeletalAnim() : nullptr;
    if (!skeleton) return;
    // Only "Explode" starts a clip, and only on a cover that has the crush clip; any other name
    // just changes the speed.
    if (name == kExplodeClip && skeleton->HasClip(Clips::kCrush)) skeleton->Play(Clips::kCrush);
    skeleton->speed = timeScale;
}

bool ColorBubble::Shake(Vec2 direction, float strength) {
    if (!cover) return false;
    const auto moveBy = [this](Vec2 offset) {
        return Tweens::MoveBy(cover->Object(), offset, kShakeSeconds).WithEase(Ease::Linear);
    };
    // The two moves cancel out, so the cover is back where it began after 0.2 seconds.
    Sequence(cover).Then(moveBy(direction * strength)).Then(moveBy(-direction * strength));
    return true;
}

}  // namespace Corvalis
