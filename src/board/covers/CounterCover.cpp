/*
 * Counts a cover down to the number that the turn model gives and shows it as a digit sprite.
 * OnTurn takes the noted event for its cell, stores the count and punches the digit; at zero it
 * swaps the bubble for a stone instead. Crushing hides the digit and leaves the rest to the base.
 */
#include "board/covers/CounterCover.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/BubblePool.h"
#include "board/RunningLevel.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/GoalEvents.h"
#include "engine/data/Description.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(CounterCover);

namespace {

constexpr float kDigitPunch = 0.6f;
constexpr float kDigitPunchSeconds = 0.3f;

}  // namespace

void CounterCover::Describe(Description& d) {
    PerTurnCover::Describe(d);
    d.Field("Counter", Counter);
    d.Field("digit", digit_);
}

void CounterCover::OnEnable() {
    PerTurnCover::OnEnable();
    // Crush hid the digit, and a punch cut short may have left it at another scale.
    digit_->SetEnabled(true);
    digit_->Object().SetLocalScale(1);
    UpdateNumber();
}

void CounterCover::SetParameter(int counter) {
    Counter = counter;
    UpdateNumber();
}

void CounterCover::UpdateNumber() {
    // Only the picture is clamped: a Counter of -1 shows digit 0 but stays -1.
    digit_->sprite = Sprite(fmt::format("board/digit_{}", std::clamp(Counter, 0, kMaxCounter)));
}

bool CounterCover::Crush() {
    digit_->SetEnabled(false);
    return PerTurnCover::Crush();
}

void CounterCover::OnTurn(Bubble& host) {
    ColorBubble* bubble = LiveColorBubble(host);
    if (!bubble) return;
    // It counts down where the turn model counted it, to the count that the model gave.
    const auto counted = Rules().PlayNoted(
        TurnEvent::What::Changed, host.GetCell(),
        [](const TurnEvent& event) { return event.isOnceATurn && event.cover == CoverType::Counter; });
    if (!counted) return;
    // One laid at nought has nothing left to count down: it stays at nought, and turns to stone.
    if (Counter <= 0) Qel::LogError("Counter < 0");
    // The amount is the count itself and not a step: with Counter at 3, an amount of 2 leaves 2.
    SetParameter(counted->amount);
    if (Counter == 0) return TurnToStone(*bubble);
    Tweens::Punch(digit_->Object(), kDigitPunch, kDigitPunchSeconds);
}

void CounterCover::TurnToStone(ColorBubble& bubble) {
    BlockerBubble& stone = BubblePool::Inst->GetBlockerBubble(BlockerBubbleType::Stone);
    // The cell is read before the bubble is destroyed, because the stone takes the same place. The
    // cover leaves first through ReturnToPool, not Crush, so it shows neither burst nor pop, and
    // the bubble is already bare when it is destroyed.
    const Cell cell = bubble.GetCell();
    ReturnToPool();
    Rules().DestroyReadyBubble(bubble, Bubble::kReturnDelay);
    Rules().AddBubble(stone, cell.row, cell.column, true);
    stone.SetSpring(true);
    EventManager::RaiseEvent(ClearAllBubblesEvent{});
    SoundPlayer::PlaySoundFx(Sound::kGameActCounter);
}

}  // namespace Corvalis
