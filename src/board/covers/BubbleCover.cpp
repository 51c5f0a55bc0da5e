/*
 * Gives covers their common life: reset when enabled, worn by a bubble, crushed or sent back, and
 * pooled for another use. Cover and bubble are tied both ways, by the object tree and by the
 * bubble's own cover reference, and Detach cuts the second. One callback slot, filled by SetAni,
 * hears the skeleton's finished clips; Crush uses it to return the cover to its pool when the pop
 * has ended.
 */
#include "board/covers/BubbleCover.h"

#include "board/Clips.h"
#include "board/bubbles/Bubble.h"
#include "board/effects/FxPool.h"
#include "engine/animation/Skeleton.h"
#include "foundation/log/Qel.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

void BubbleCover::Describe(Description& d) {
    d.Field("skeletalAnim", skeletalAnim);
}

void BubbleCover::OnCreate() {
    if (!skeletalAnim) skeletalAnim = Object().GetComponentInChildren<Skeleton>(true);
    skeletalAnim->completed.Add(this, [this](const std::string& name) { OnAnimationComplete(name); });
    defualtSortOrder = GetSortingOrder();
}

void BubbleCover::OnEnable() {
    // Undoes what the last use left behind. Crush leaves the flag set, and an old callback would
    // otherwise run at the end of the new use's first clip.
    IsCoverDestroyed = false;
    onAniComplete = nullptr;
    skeletalAnim->speed = 1;
    ActiveSkeletalAnim(true);
}

Bubble* BubbleCover::Host() const {
    Bubble* bubble = Object().GetComponentInParent<Bubble>();
    // Being under a bubble is not enough: the bubble must also name this cover as its own, so a
    // detached cover has no host even before it is moved away.
    return bubble && bubble->cover == this ? bubble : nullptr;
}

void BubbleCover::Detach() {
    Bubble* host = Host();
    if (!host) return;
    host->coverType = CoverType::None;
    host->cover = nullptr;
}

void BubbleCover::ReturnToPool() {
    Detach();
    GetComponent<PooledObject>()->ReturnToPool();
}

bool BubbleCover::Crush() {
    const Bubble* host = Host();
    if (!host) {
        Qel::LogError("Crush cover  bub == null");
        return false;
    }
    // The burst is chosen by the bubble's cover type, so this must come before Detach, which sets
    // that type to None.
    SceneObject* burst = ShowsBurst() ? FxPool::Inst->GetCoverParticle(host->coverType) : nullptr;
    if (burst) burst->SetPosition(host->HangPosition());
    Detach();
    IsCoverDestroyed = true;
    // Its bubble may be gone before the clip has ended.
    Object().SetParent(&GetComponent<PooledObject>()->Pool->Object());
    // Without a pop clip, SetAni calls back at once and the cover is pooled before Crush returns.
    // The second Detach, in ReturnToPool, finds no host and does nothing.
    SetAni(Clips::kPop, false, [this](std::string_view) { ReturnToPool(); });
    return true;
}

void BubbleCover::SetAni(std::string_view name, bool loop, ClipEnded onComplete) {
    if (!skeletalAnim->HasClip(name)) {
        Qel::LogErrorFormat("There is no ani!! {}  {}", name, Name());
        if (onComplete) onComplete(name);
        return;
    }
    skeletalAnim->Play(name, loop);
    // An empty callback also replaces the earlier one. Clips queued by AddAni leave the slot
    // alone, so the callback hears their ends too.
    onAniComplete = std::move(onComplete);
}

// The name is taken as a string, since a view could outlive its text before the delay is over.
void BubbleCover::DelaySetAni(float delay, std::string name, bool loop, ClipEnded onComplete) {
    DelayedCall::Get()->call(this, delay, [=, this] { SetAni(name, loop, onComplete); });
}

void BubbleCover::AddAni(std::string_view name, bool loop) {
    skeletalAnim->Queue(name, loop);
}

void BubbleCover::PlayThenLoop(std::string_view once, std::string_view loop) {
    SetAni(once, false);
    AddAni(loop, true);
}

void BubbleCover::OnAnimationComplete(std::string_view name) {
    // A copy, since the callback may replace itself.
    if (const ClipEnded callback = onAniComplete) callback(name);
}

float BubbleCover::AniDuration(std::string_view name) const {
    return skeletalAnim->ClipLength(name);
}

void BubbleCover::ActiveSkeletalAnim(bool active) {
    // A hidden skeleton must keep time, or a cover peeled meanwhile would never finish its clip.
    skeletalAnim->color.a = active ? 1 : 0;
}

Skeleton* BubbleCover::SkeletalAnim() const {
    return skeletalAnim;
}

int BubbleCover::AddSortingOrder(int amount) {
    // A negative sum is refused and the old order returned: from 3, adding -5 gives -2, so the
    // result is 3.
    SetSortingOrder(GetSortingOrder() + amount);
    return GetSortingOrder();
}

int BubbleCover::GetSortingOrder() const {
    return skeletalAnim->sortingOrder;
}

void BubbleCover::SetSortingOrder(int order) {
    if (order < 0) return Qel::LogError("layer < 0");
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>(true)) graphic->sortingOrder = order;
}

void BubbleCover::SetDefaultSortingOrder() {
    SetSortingOrder(defualtSortOrder);
}

}  // namespace Corvalis
