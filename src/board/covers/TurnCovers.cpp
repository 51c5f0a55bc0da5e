/*
 * Runs the covers that act when the board settles: metal toggles, a counter counts down to stone,
 * ice melts and a morph recolours. The shared base starts a turn tracker on enabling and stops it
 * on disabling; each settling reaches OnSettled, which claims the turn and then calls OnTurn. Ice
 * replaces OnSettled itself, while the others only fill in OnTurn.
 */
#include "board/covers/TurnCovers.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/BubblePool.h"
#include "board/RunningLevel.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/GoalEvents.h"
#include "board/grid/Level.h"
#include "engine/data/Description.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BineryCover);
REGISTER_COMPONENT(CounterCover);
REGISTER_COMPONENT(IceCover);
REGISTER_COMPONENT(TimeChange);

namespace {

constexpr std::string_view kMetalOpening = "Action_Open";
constexpr std::string_view kMetalClosing = "Action_Close";
constexpr std::string_view kMetalOpen = "Idle_Open";
constexpr std::string_view kMetalClosed = "Idle_Close";

constexpr float kDigitPunch = 0.6f;
constexpr float kDigitPunchSeconds = 0.3f;

/// The host of a cover that only works on a colour bubble, when that is still in play.
ColorBubble* LiveColorBubble(Bubble& host) {
    auto* bubble = dynamic_cast<ColorBubble*>(&host);
    if (!bubble) Qel::LogError("cBub == null");
    return host.IsLive() ? bubble : nullptr;
}

}  // namespace

void PerTurnCover::OnEnable() {
    BubbleCover::OnEnable();
    turn_.Start(*this, [this] {
        if (Bubble* host = Host()) OnSettled(*host);
    });
}

void PerTurnCover::OnDisable() {
    turn_.Stop(*this);
}

void PerTurnCover::OnSettled(Bubble& host) {
    // The claim succeeds once a turn. SkipTurn uses it up beforehand, and then OnTurn isn't
    // reached.
    if (turn_.Claim()) OnTurn(host);
}

bool PerTurnCover::IsOnScreen(const Bubble& bubble) {
    const Level& level = *Rules().level;
    // With the ground at row 15 and ShowRow 10, rows up to 5 are hidden and row 6 is the first to
    // count. With the ground at 8 the result is -2, so every bubble on the grid counts.
    const int lastHiddenRow = level.GetGround() - level.ShowRow;
    return bubble.IsOnGrid() && (lastHiddenRow < 1 || bubble.Row > lastHiddenRow);
}

// Metal

void BineryCover::SetParameter(int open) {
    isOpen = open >= 1;
    // Goes straight to the idle clip, without the sound or the movement that a turn plays, which
    // also suits RestoreState.
    SetAni(isOpen ? kMetalOpen : kMetalClosed, true);
}

void BineryCover::UpdateState(bool open) {
    isOpen = open;
    PlayThenLoop(open ? kMetalOpening : kMetalClosing, open ? kMetalOpen : kMetalClosed);
}

void BineryCover::OnTurn(Bubble&) {
    SoundPlayer::PlaySoundFx(Sound::kGameActMetal);
    UpdateState(!isOpen);
}

// Counter

void CounterCover::Describe(Description& d) {
    PerTurnCover::Describe(d);
    d.Field("Counter", Counter);
    d.Field("digit", digit_);
}

void CounterCover::OnEnable() {
    PerTurnCover::OnEnable();
    // Crush switches the digit off, so a cover used again must switch it back on.
    digit_->SetEnabled(true);
    digit_->Object().SetLocalScale(1);
    UpdateNumber();
}

void CounterCover::SetParameter(int counter) {
    Counter = counter;
    UpdateNumber();
}

void CounterCover::UpdateNumber() {
    // The clamp applies to the picture alone, since a digit sprite is expected just for 0 to
    // kMaxCounter; Counter keeps its value.
    digit_->sprite = Sprite(fmt::format("board/digit_{}", std::clamp(Counter, 0, kMaxCounter)));
}

bool CounterCover::Crush() {
    digit_->SetEnabled(false);
    return PerTurnCover::Crush();
}

void CounterCover::OnTurn(Bubble& host) {
    ColorBubble* bubble = LiveColorBubble(host);
    // A counter above the visible rows waits: it loses no count until its bubble is on screen.
    if (!bubble || !IsOnScreen(host)) return;
    if (Counter <= 0) Qel::LogError("Counter < 0");
    SetParameter(std::max(Counter - 1, 0));
    // From 2 the counter drops to 1 and the digit punches; from 1 it drops to 0 and the bubble
    // turns to stone with no punch.
    if (Counter == 0) return TurnToStone(*bubble);
    Tweens::Punch(digit_->Object(), kDigitPunch, kDigitPunchSeconds);
}

void CounterCover::TurnToStone(ColorBubble& bubble) {
    BlockerBubble& stone = BubblePool::Inst->GetBlockerBubble(BlockerBubbleType::Stone);
    // Copied before the bubble is destroyed, because the stone goes into the same cell.
    const Cell cell = bubble.GetCell();
    ReturnToPool();
    Rules().DestroyReadyBubble(bubble, Bubble::kReturnDelay);
    Rules().AddBubble(stone, cell.row, cell.column, true);
    stone.SetSpring(true);
    EventManager::RaiseEvent(ClearAllBubblesEvent{});
    SoundPlayer::PlaySoundFx(Sound::kGameActCounter);
}

// Ice

void IceCover::OnEnable() {
    PerTurnCover::OnEnable();
    reserveRemove = false;
}

void IceCover::OnSettled(Bubble& host) {
    // The flag alone decides. This override makes no claim on the turn, so SkipTurn doesn't hold
    // the melting back.
    if (reserveRemove) host.RemoveCover(false);
}

// Morph

void TimeChange::OnTurn(Bubble& host) {
    ColorBubble* bubble = LiveColorBubble(host);
    if (!bubble) return;
    ColorBubble::ChangeBubbleRandomColor(*bubble);
    SoundPlayer::PlaySoundFx(Sound::kGameActMorphe);
}

}  // namespace Corvalis
