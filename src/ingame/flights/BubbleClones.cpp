// Copies of popped and fallen bubbles, on their way to a counter.

#include "board/BubbleFactory.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/sound/SoundPlayer.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"

namespace Corvalis {

namespace {

/// Over the bars that it flies into, and under the popups.
constexpr int kCloneOrder = 150;
constexpr float kFirstScale = 1.8f;
constexpr float kLastScale = 0.4f;
/// The share of the flight in which it bounces back to its own size.
constexpr float kBounceShare = 0.7f;

// Draws the copy from the source's own pool, which is what makes the static_cast below valid.
// Collider and spring are switched off so that it takes no part in the board's physics.
Bubble& CloneOf(Bubble& bubble) {
    Bubble& clone = *bubble.GetComponent<PooledObject>()->Pool->GetObject()->GetComponent<Bubble>();
    clone.Renew();
    if (const auto* source = dynamic_cast<ColorBubble*>(&bubble)) {
        auto& copy = static_cast<ColorBubble&>(clone);
        // Has to be set before SetColor, which picks the look, and is cleared again afterwards.
        copy.collectable = source->collectable;
        copy.SetColor(source->Type);
        // It looks like a friend's bubble, but the rules must not take it for one.
        copy.collectable = false;
        // Bat is the only cover that is copied; a bubble under another cover flies without it.
        if (source->coverType == CoverType::Bat) BubbleFactory::Inst->AddCover(copy, CoverType::Bat, 0);
    }
    clone.SetSortingOrder(kCloneOrder);
    clone.SetColliderEnabled(false);
    clone.SetSpring(false);
    return clone;
}

}  // namespace

void PropertyCollectAnimMgr::BubbleCloneToScoreEffect(Bubble& bubble, Action onComplete) {
    const Vec2 target =
        Inst->friendTargetPos ? Inst->friendTargetPos->Position() : Inst->TargetPos(FlightKind::kGold);
    // Captured by value, because it runs long after this function has returned.
    const auto onArrival = [target, onComplete] {
        SoundPlayer::PlaySoundFx(Sound::kGameCollectGem);
        FxPool::Inst->ShowFirework(target);
        if (onComplete) onComplete();
    };
    Inst->StartRoutine(Inst->FlyClone(&CloneOf(bubble), bubble.Position(), target, onArrival));
}

void PropertyCollectAnimMgr::BubbleCloneToFalling(Bubble& bubble, Action onComplete) {
    SoundPlayer::PlaySoundFx(Sound::kGameCollectBubble);
    const auto onArrival = [onComplete] {
        QelEventManager::dispatchEvent(EventId::kOneBubbleFallingComplete);
        if (onComplete) onComplete();
    };
    const Vec2 target = Inst->TargetPos(FlightKind::kFalling);
    Inst->StartRoutine(Inst->FlyClone(&CloneOf(bubble), bubble.HangPosition(), target, onArrival));
}

Routine PropertyCollectAnimMgr::FlyClone(Ref<Bubble> clone, Vec2 start, Vec2 target, Action onArrival) {
    // Taken before the wait, to tell afterwards whether this use of the pooled clone is still the
    // same one.
    const Lifetime use = clone;
    const float seconds = SimpleMoveSeconds(start, target);
    SceneObject& object = clone->Object();
    clone->PlaceAt(start);
    // A flight of 1 second shrinks from 1.8 to 1 in the first 0.7 seconds, and to 0.4 in the last
    // 0.3.
    Sequence(use)
        .Then(CreateSimpleTweenScale(kFirstScale, 1, seconds * kBounceShare, Ease::OutBounce, object))
        .Then(Tweens::Scale(object, kLastScale, seconds * (1 - kBounceShare)).WithEase(Ease::InExpo));

    ++flyingBubbleCount_;
    co_await CreateSimpleTweenMove(start, target, object);
    // Lowered before the check below, so that a clone swept away in flight does not stay in the
    // count.
    --flyingBubbleCount_;
    if (!use.IsAlive()) co_return;

    clone->Renew();
    if (clone->cover) clone->RemoveCover(true);
    // The clone goes back before onArrival runs, so the callbacks must not use it.
    clone->ReturnPooledObject(0);
    onArrival();
}

}  // namespace Corvalis
