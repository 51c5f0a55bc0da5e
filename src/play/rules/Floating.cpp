// The islands that no longer hang from the top row, and their fall.

#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/Falling.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Random.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kPauseAfterAllFall = 1;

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
    // What comes loose is the model's to say, and the player drops it at its moment: this holds the turn
    // until what has begun to come loose by now has gone.
    const auto ticket = work_.Begin();
    PerformScroll();
    const int64_t by = PlayFrame() + TurnPace::Frames(TurnPace::kPauseBeforeFall);
    co_await Until([this, by] { return !IsLooseDue(by); });
    if (onComplete) onComplete();
}

void GameLogic::ShowLoose(const TurnEvent& loose) {
    Bubble* bubble =
        level->IsValidTile(loose.cell.row, loose.cell.column) ? level->GetTile(loose.cell) : nullptr;
    if (IsHanging(bubble) && !IsInFlight(bubble)) ShowComingLoose(*bubble, *fxPool);
}

bool GameLogic::PlayLoose(const TurnEvent& loose) {
    Bubble* bubble =
        level->IsValidTile(loose.cell.row, loose.cell.column) ? level->GetTile(loose.cell) : nullptr;
    if (bubble && IsInFlight(bubble)) return false;
    if (IsHanging(bubble)) DestroyBubbleFalling(*bubble, loose);
    return true;
}

void GameLogic::DestroyBubbleFalling(Bubble& bubble, const TurnEvent& fell) {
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
    if (color) FreeFriendOf(*color, false);
    TakeOffBoard(bubble);
    bubble.GetComponent<Falling>()->Fall({fell.sidePush, fell.upPush}, OweScore());
    CountForGoals(bubble);
}

void GameLogic::AllBubbleFalling() {
    // No turn of the model's drops them, so their pushes are drawn for looks, and leave the game's chance be.
    for (Bubble* bubble : level->GetBubbles()) {
        if (!IsHanging(bubble)) continue;
        TurnEvent fell{TurnEvent::What::Fell, bubble->GetCell()};
        Random& looks = Random::Looks();
        fell.sidePush = (looks.Range(0, 2) == 1 ? -1.0f : 1.0f) *
                        looks.Range(TurnPace::kLeastSidePush, TurnPace::kMostSidePush);
        fell.upPush = looks.Range(TurnPace::kLeastUpPush, TurnPace::kMostUpPush);
        DestroyBubbleFalling(*bubble, fell);
    }
    StartRoutine(JudgeAfterFall());
}

Routine GameLogic::JudgeAfterFall() {
    LockInput();
    co_await Seconds(kPauseAfterAllFall);
    UnlockInput();
    // No shot of the model's: it is built from the board that the drop leaves, and judges that, so that the
    // shots left earn their bonuses as at any win.
    BuildModel();
    if (!IsDecided() && !model_.WinIfMet().empty()) {
        Win();
        co_return;
    }
    CheckGoals();
}

}  // namespace Corvalis
