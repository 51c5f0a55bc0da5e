/*
 * Holds what the kinds of bubble share: picture, hanging body, cover and the way back to the pool.
 * OnCreate finds the parts and notes the scale and sorting order to go back to; OnEnable and Renew
 * use them to undo what an earlier use left behind. RemoveCover has two routes, one that plays and
 * counts the peeling and one that silently hands the cover back. ReturnPooledObject ends a
 * bubble's stay: it peels the cover, then frees the cell, then returns the object.
 */
#include "board/bubbles/Bubble.h"

#include <fmt/format.h>

#include "board/Clips.h"
#include "board/RunningLevel.h"
#include "board/bubbles/Falling.h"
#include "board/bubbles/HangBody.h"
#include "board/covers/BineryCover.h"
#include "board/covers/CounterCover.h"
#include "board/goals/GoalEvents.h"
#include "board/grid/Level.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

namespace {

constexpr int kOrderWithoutPicture = 2;

void PlayPeelSound(CoverType cover) {
    if (cover == CoverType::Web || cover == CoverType::Spider) SoundPlayer::PlaySoundFx(Sound::kGamePopWeb);
    if (IsLeaf(cover)) SoundPlayer::PlaySoundFx(Sound::kGamePopLeaf);
    if (cover == CoverType::LockChain) SoundPlayer::PlaySoundFx(Sound::kGamePopChain);
    if (cover == CoverType::Ice) SoundPlayer::PlaySoundFx(Sound::kGamePopIce);
    if (cover == CoverType::Rope) SoundPlayer::PlaySoundFx(Sound::kGamePopRope);
}

void CountIfLeaf(CoverType cover) {
    if (IsLeaf(cover)) EventManager::RaiseEvent(LeavesCollectedEvent{1});
}

}  // namespace

void Bubble::Describe(Description& d) {
    d.Field("spriteTransform", spriteTransform);
}

void Bubble::OnCreate() {
    body_ = Object().GetComponentInChildren<HangBody>(true);
    falling_ = GetComponent<Falling>();
    bubbleRenderer = spriteTransform->GetComponentInChildren<Graphic>(true);
    skeletalAnim = spriteTransform->GetComponent<Skeleton>();
    originalScale = spriteTransform->LocalScale();
    // Needs bubbleRenderer from above; a bubble without one gets 2 as its default order.
    defualtSortOrder = GetSortingOrder();
}

void Bubble::OnEnable() {
    shooting = false;
    IsBeingDestroyed = false;
    SetAlpha(1);
    spriteTransform->SetLocalScale(originalScale);
    Object().SetLocalRotation(0);
}

void Bubble::OnDisable() {
    // When the scene ends, the object's own switch is still on, and the cover's pool is going too.
    if (!Object().IsActive()) RemoveCover(true);
}

void Bubble::Renew() {
    // The same "no cell" value that ReturnPooledObject leaves.
    Row = Column = -1;
    IsHitBooster = false;
    Object().SetLocalScale(1);
    spriteTransform->SetActive(true);
    spriteTransform->SetLocalRotation(0);
    SetDefaultSortingOrder();
}

bool Bubble::IsFalling() const {
    return falling_ && falling_->isFalling();
}

void Bubble::RecordCover(CoveredTileInfo& tile) const {
    const auto* counter = GetCover<CounterCover>();
    tile.CoverType = coverType;
    tile.counterNum = counter ? counter->Counter : 0;
}

// Body

HangBody& Bubble::Body() const {
    return *body_;
}

SceneObject& Bubble::HangObject() const {
    return body_->Object();
}

void Bubble::PlaceAt(Vec2 position) {
    Object().SetPosition(position);
    body_->Rest(IsSpring());
}

bool Bubble::IsSpring() const {
    return body_->IsSprung();
}

void Bubble::SetSpring(bool isSprung) {
    body_->Rest(isSprung);
}

bool Bubble::IsColliderEnabled() const {
    return body_->IsSolid();
}

void Bubble::SetColliderEnabled(bool enabled) {
    body_->SetSolid(enabled);
}

float Bubble::Size() const {
    // A slime that faces right has a negative x scale, and the size must stay positive.
    return kBubbleSize * std::abs(spriteTransform->WorldScale().x);
}

// Cover

void Bubble::RemoveCover(bool immediately) {
    if (immediately) {
        if (cover) cover->ReturnToPool();
        coverType = CoverType::None;
        return;
    }
    // Copied because the immediate route below clears coverType before the leaf is counted.
    const CoverType peeled = coverType;
    PlayPeelSound(peeled);
    if (!cover) return Log::Error(fmt::format("cBub.coverTransform == null {}", EnumName(peeled)));
    // When Crush returns false, the cover is taken off at once instead.
    if (!cover->Crush()) RemoveCover(true);
    CountIfLeaf(peeled);
}

void Bubble::DropCover() {
    // The immediate route counts no leaf and forgets the type, so the type is kept here and
    // counted afterwards. No peeling sound plays this way.
    const CoverType dropped = coverType;
    RemoveCover(true);
    CountIfLeaf(dropped);
}

// Leaving the board

bool Bubble::CanBeDestroyed(bool) const {
    const auto* metal = GetCover<BineryCover>();
    // Only a closed BineryCover protects the bubble here; other covers do not count.
    return !metal || metal->isOpen;
}

void Bubble::Explode() {
    SetColliderEnabled(false);
}

float Bubble::StartPop() {
    return PlayOnce(Clips::kPop);
}

void Bubble::ReturnPooledObject(float delay) {
    shooting = false;
    // Done while the bubble is still active: the removal in OnDisable would make no sound and
    // count no leaf.
    if (cover) RemoveCover(false);
    PooledObject* marker = GetComponent<PooledObject>();
    if (!marker) return Qel::LogError("poolObj == null");

    const RunningLevel* rules = RunningLevel::Current();
    // Comes before Row and Column are reset, so Vacate still sees the cell that they name.
    if (rules && rules->level) rules->level->Vacate(*this);
    Row = Column = -1;
    IsHitBooster = false;
    // With no delay, or once the rules are decided, the object goes back at once. Otherwise it is
    // hidden now and returned when the delay is over.
    if (delay <= 0 || (rules && rules->IsDecided())) return marker->ReturnToPool();
    Object().SetActive(false);
    DelayedCall::Get()->call(this, delay, [marker] { marker->ReturnToPool(); });
}

// Look

void Bubble::SetAni(std::string_view name, float) {
    if (auto* animator = spriteTransform->GetComponent<Animator>()) animator->Play(name);
}

Skeleton* Bubble::SkeletalAnim() const {
    return skeletalAnim;
}

void Bubble::PlayThenLoop(std::string_view once, std::string_view loop) {
    if (!skeletalAnim) return;
    skeletalAnim->Play(once);
    skeletalAnim->Queue(loop, true);
}

float Bubble::PlayOnce(std::string_view clip) {
    // A missing skeleton or clip gives a length of 0, which StartPop passes on as the length of
    // the pop.
    if (!skeletalAnim || !skeletalAnim->HasClip(clip)) return 0;
    skeletalAnim->Play(clip);
    return skeletalAnim->ClipLength(clip);
}

SceneObject* Bubble::PlaceEffect(SceneObject* effect) const {
    if (effect) effect->SetPosition(HangPosition());
    return effect;
}

void Bubble::SetAlpha(float alpha) {
    for (Graphic* graphic : spriteTransform->GetComponentsInChildren<Graphic>(true)) graphic->color.a = alpha;
}

int Bubble::GetSortingOrder() const {
    if (bubbleRenderer) return bubbleRenderer->sortingOrder;
    Qel::Log("GetSortingOrder()  no renderer!!");
    return kOrderWithoutPicture;
}

void Bubble::SetSortingOrder(int order) {
    for (Graphic* graphic : spriteTransform->GetComponentsInChildren<Graphic>(true))
        graphic->sortingOrder = order;
    // The cover stays one above the picture: order 5 puts it at 6.
    if (cover) cover->SetSortingOrder(order + 1);
}

void Bubble::SetDefaultSortingOrder() {
    SetSortingOrder(defualtSortOrder);
}

}  // namespace Corvalis
