// The islands that no longer hang from the top row, and their fall.

#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/Falling.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
#include "board/turn/TurnPace.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kPauseAfterAllFall = 1;

bool IsHeldByRope(const BubbleList& island) {
    const auto isRoped = [](const Bubble* bubble) { return bubble->coverType == CoverType::Rope; };
    return island.size() > 1 && std::ranges::any_of(island, isRoped);
}

void ShowComingLoose(Bubble& bubble, FxPool& fxPool) {
    if (const auto* blocker = dynamic_cast<BlockerBubble*>(&bubble)) {
        if (blocker->CanBeDestroyed(false) && blocker->Type != BlockerBubbleType::GrayBubble)
            bubble.ShowExplosionFx(fxPool);
    } else if (dynamic_cast<ColorBubble*>(&bubble)) {
        bubble.SetAni("Falling", 1);
    }
}

}  // namespace

void GameLogic::RemoveFloatingBubbles(Action onComplete) {
    StartRoutine(RemoveFloatingBubblesCoroutine(std::move(onComplete)));
}

Routine GameLogic::RemoveFloatingBubblesCoroutine(Action onComplete) {
    const auto ticket = work_.Begin();
    PerformScroll();
    mayHaveIslands_ = false;
    const BubbleList loose = FindLooseBubbles();
    if (!loose.empty()) {
        for (Bubble* bubble : loose) ShowComingLoose(*bubble, *fxPool);
        co_await Seconds(TurnPace::kPauseBeforeFall);
        // Asked again, because another of these routines may have dropped them meanwhile.
        if (const BubbleList left = FindLooseBubbles(); !left.empty()) DestroyTiles(left, kFall);
    }
    if (onComplete) onComplete();
}

BubbleList GameLogic::FindLooseBubbles() const {
    BubbleList loose;
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(*level)) {
        if (IsHeldByRope(island)) continue;
        for (Bubble* bubble : island) {
            if (IsHanging(bubble) && !IsInFlight(bubble)) loose.emplace_back(bubble);
        }
    }
    return loose;
}

void GameLogic::DestroyBubbleFalling(Bubble& bubble) {
    const auto* blocker = dynamic_cast<BlockerBubble*>(&bubble);
    if (blocker && RuleOf(blocker->Type).popsForFalling) {
        DestroyBubble(&bubble);
        SoundPlayer::PlaySoundFx(Sound::kSticky);
        return;
    }
    ++fallBubbleCount;
    if (bubble.coverType == CoverType::Bat) {
        StartRoutine(ActivateBatCover(&bubble));
        return;
    }

    auto* color = dynamic_cast<ColorBubble*>(&bubble);
    if (color && color->collectable) FreeFriend(*color, false);
    TakeOffBoard(bubble);
    bubble.GetComponent<Falling>()->Fall(OweScore());
    CountForGoals(bubble);
}

void GameLogic::AllBubbleFalling() {
    const std::vector<Bubble*> all = level->GetBubbles();
    DestroyTiles({all.begin(), all.end()}, kFall);
    StartRoutine(JudgeAfterFall());
}

Routine GameLogic::JudgeAfterFall() {
    LockInput();
    co_await Seconds(kPauseAfterAllFall);
    UnlockInput();
    // No shot of the model's: it is built from the board that the drop leaves, and judges that.
    BuildModel();
    if (!IsDecided() && model_.AreGoalsMet()) {
        Win();
        co_return;
    }
    CheckGoals();
}

}  // namespace Corvalis
