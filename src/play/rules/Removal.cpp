// The removal of one bubble, under the rules of its cover and its kind, and what the model says leaves with
// it: its friend, its diamond, its jolt for the after-scroll queue.

#include <algorithm>

#include "board/boosters/PlusMinusBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/PlainCovers.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/turn/KindRules.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/PlayScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kPauseAfterPlusMinus = 0.2f;

}  // namespace

void GameLogic::DestroyBubble(Bubble* bubble, bool transformVoids, bool /*addScore*/, bool immediate) {
    if (!bubble || bubble->IsBeingDestroyed) return;
    // As an undo takes away what the shot left: under none of the rules, and counted for nothing.
    if (immediate) {
        bubble->IsBeingDestroyed = true;
        return DestroyReadyBubble(*bubble, Bubble::kReturnDelay);
    }
    ++popBubbleCount;
    if (SurvivesHit(*bubble)) return;
    bubble->IsBeingDestroyed = true;

    if (auto* color = dynamic_cast<ColorBubble*>(bubble)) {
        OnColorBubbleDestroyed(*color, transformVoids);
    } else if (auto* blocker = dynamic_cast<BlockerBubble*>(bubble)) {
        if (RuleOf(blocker->Type).slimes) PlaySlimeOf(*blocker);
    } else if (auto* booster = dynamic_cast<BoosterBubble*>(bubble)) {
        FireChainedBooster(*booster);
    }
    // Now, and not with the end of the pop, by when the level may have been judged.
    if (IsLeaf(bubble->coverType)) RemoveCover(*bubble, false);
    CountForGoals(*bubble);
    if (bubble->CanBeDestroyed(false)) bubble->ShowExplosionFx(*fxPool);

    // The mines beside it go off as the model's pops of them say.
    const auto* mine = dynamic_cast<const BlockerBubble*>(bubble);
    if (mine && RuleOf(mine->Type).recolours) ResolveMineBubbles(*mine);
    TakeOffBoard(*bubble);
    StartRoutine(PopSpineAfterDestroy(bubble));
}

bool GameLogic::SurvivesHit(Bubble& bubble) {
    // A jolt's bubble leaves for the after-scroll queue only where the model queued it (`PlayQueued`).
    if (RuleOf(bubble.coverType).waitsForScroll && dynamic_cast<ColorBubble*>(&bubble)) return true;
    // A cover, a shield or a half of two colours takes the hit where the model says so.
    return TakesHitInPlace(bubble);
}

void GameLogic::OnColorBubbleDestroyed(ColorBubble& bubble, bool transformVoids) {
    FreeFriendOf(bubble, true);
    CollectDiamondOf(bubble);
    if (bubble.coverType == CoverType::Leaf || bubble.coverType == CoverType::Slime) bubble.DropCover();
    if (transformVoids) FillVoidsBeside(bubble);
    SoundPlayer::PlaySoundFx(Sound::kGamePopBubble);
}

void GameLogic::PlayQueued(const TurnEvent& queued) {
    auto* color = dynamic_cast<ColorBubble*>(level->GetTile(queued.cell));
    if (!color || !IsHanging(color) || !RuleOf(color->coverType).waitsForScroll ||
        IsInScrollAfterAction(color))
        return;
    QueueForAfterScroll(*color);
}

void GameLogic::PlayFreed(const TurnEvent& freed) {
    // A bubble that has left already freed its friend as it left.
    auto* color = dynamic_cast<ColorBubble*>(level->GetTile(freed.cell));
    if (!color || !color->collectable) return;
    // It waits for its flight only where the bubble pops: one that falls lets the turn go on.
    const auto next =
        std::ranges::find_if(modelEvents_.begin() + (&freed - modelEvents_.data()) + 1, modelEvents_.end(),
                             [&freed](const TurnEvent& event) { return event.cell == freed.cell; });
    const bool pops = next == modelEvents_.end() || next->what != TurnEvent::What::Fell;
    if (pops) SoundPlayer::PlaySoundFx(Sound::kPopGem);
    FreeFriend(*color, freed, pops);
}

void GameLogic::FreeFriendOf(ColorBubble& bubble, bool holdsInput) {
    if (!bubble.collectable) return;
    const Cell cell = bubble.GetCell();
    const auto freed = TakeEvent([cell](const TurnEvent& event) {
        return event.what == TurnEvent::What::Freed && event.cell == cell;
    });
    if (!freed) return;
    if (holdsInput) SoundPlayer::PlaySoundFx(Sound::kPopGem);
    FreeFriend(bubble, *freed, holdsInput);
}

void GameLogic::PlayCollected(const TurnEvent& collected) {
    if (auto* color = dynamic_cast<ColorBubble*>(level->GetTile(collected.cell))) color->CollectDiamond();
}

void GameLogic::CollectDiamondOf(ColorBubble& bubble) {
    if (bubble.CollectType != COLLECT_TYPE::Diamond) return;
    const Cell cell = bubble.GetCell();
    const auto collected = TakeEvent([cell](const TurnEvent& event) {
        return event.what == TurnEvent::What::Collected && event.cell == cell;
    });
    if (collected) bubble.CollectDiamond();
}

void GameLogic::PopBubble(Bubble& bubble) {
    bubble.IsBeingDestroyed = true;
    StartRoutine(PopSpineAfterDestroy(&bubble));
}

Routine GameLogic::PopSpineAfterDestroy(Ref<Bubble> bubble) {
    const Lifetime use = bubble;
    const auto* plusMinus = GameWon ? nullptr : dynamic_cast<PlusMinusBubble*>(bubble.Get());
    // The level cannot be judged before the count of shots is known.
    auto ticket = plusMinus ? work_.Begin() : nullptr;

    if (const auto* rope = bubble->GetCover<RopeCover>()) {
        const float snapSeconds = rope->AniDuration("Pop");
        RemoveCover(*bubble, false);
        co_await Seconds(snapSeconds);
        if (!use.IsAlive()) co_return;
    }
    const float popSeconds = bubble->StartPop();
    if (plusMinus) {
        StartRoutine(PlusMinusBubbleCheckGoal(popSeconds));
        ticket.reset();
    }
    if (popSeconds > 0) co_await Seconds(popSeconds);
    if (!use.IsAlive()) co_return;

    bubble->Clear();
    bubble->ReturnPooledObject(Bubble::kReturnDelay);
}

Routine GameLogic::PlusMinusBubbleCheckGoal(float popSeconds) {
    co_await Seconds(popSeconds + kPauseAfterPlusMinus);
    if (playerBubbles->NumBubblesLeft() <= 0) CheckGoals();
}

void GameLogic::DestroyReadyBubble(Bubble& bubble, float delayReturn) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopBubble);
    if (bubble.CanBeDestroyed(false)) bubble.ShowExplosionFx(*fxPool);
    TakeOffBoard(bubble);
    bubble.ReturnPooledObject(delayReturn);
}

void GameLogic::RemoveCover(Bubble& bubble, bool immediately) {
    bubble.RemoveCover(immediately);
}

}  // namespace Corvalis
