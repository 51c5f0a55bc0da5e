/*
 * Shows a sign that the turn model flips, and keeps the picture, the record and the pop in step
 * with it. OnceATurn calls SetNumber, which asks the rules for a flip noted at this cell and does
 * nothing without one.
 */
#include "board/boosters/PlusMinusBubble.h"

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/effects/FxPool.h"
#include "engine/animation/Skeleton.h"

namespace Corvalis {

REGISTER_COMPONENT(PlusMinusBubble);

namespace {

struct SignClips {
    std::string_view arrive, idle, pop;
};

SignClips ClipsOf(bool isPlus) {
    return isPlus ? SignClips{"-1to+1", "+1 idle", "+1pop"} : SignClips{"+1to-1", "-1 idle", "-1pop"};
}

}  // namespace

void PlusMinusBubble::OnEnable() {
    BoosterBubble::OnEnable();
    // Set from Type each time, so flips from an earlier use do not carry over.
    PlusNumber = Type == BoosterBubbleType::Plus;
    SkeletalAnim()->Play(ClipsOf(PlusNumber).idle, true);
    OnceATurn::Start(*this, [this] {
        if (IsLive()) SetNumber();
    });
}

void PlusMinusBubble::OnDisable() {
    BoosterBubble::OnDisable();
    OnceATurn::Stop(*this);
}

void PlusMinusBubble::SetNumber() {
    // Where the turn model flipped it.
    const auto flipped = Rules().PlayNoted(TurnEvent::What::Changed, GetCell(), [](const TurnEvent& event) {
        return event.isOnceATurn && !event.isChance && event.cover == CoverType::None;
    });
    if (!flipped) return;
    // Flipped before the clips are chosen: a plus becomes false here, so "+1to-1" plays and "-1
    // idle" loops after it.
    PlusNumber = !PlusNumber;
    PlayThenLoop(ClipsOf(PlusNumber).arrive, ClipsOf(PlusNumber).idle);
}

BubbleList PlusMinusBubble::Resolve(Level& level, Bubble*) {
    DropCover();
    // Itself, as the model aimed it: the sequence that it sets off waits until it has gone off so.
    return Blast::Aimed(level, GetCell());
}

TilePtr PlusMinusBubble::GetTileInfo() const {
    // SetNumber leaves Type alone, so Type may no longer match the sign shown.
    return RecordAs(ShownType());
}

SceneObject* PlusMinusBubble::ShowExplosionFx(FxPool& fxPool) {
    return PlaceEffect(fxPool.GetBoosterBubbleParticle(ShownType()));
}

float PlusMinusBubble::StartPop() {
    return PlayOnce(ClipsOf(PlusNumber).pop);
}

}  // namespace Corvalis
