// What a landed shot does to its surroundings, in order, and the player of its landing, its bursts and its
// swallow.

#include <algorithm>

#include "board/boosters/BoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/turn/KindRules.h"
#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kSwallowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSwallowedScale = 0.4f;
constexpr int kSwallowedRaise = 10;

}  // namespace

Routine GameLogic::RunPostShootingLogic(Ref<Bubble> shot) {
    if (auto* booster = dynamic_cast<PurchasableBoosterBubble*>(shot.Get())) {
        // The leaves beside it come off as the model says, at their moment.
        ResolveTouchedBoosterBubbles(*booster);
        ResolveBoughtBooster(*booster);
    } else if (auto* colorShot = dynamic_cast<ColorBubble*>(shot.Get())) {
        // A shot that the model had a black hole swallow does nothing more: the player shows it go.
        if (std::ranges::find(modelEvents_, TurnEvent::What::Swallowed, &TurnEvent::what) !=
            modelEvents_.end())
            co_return;
        // A shot that the bombs beside it leave touching nothing, or that has set off what acts after the
        // scroll, falls once the pops that it set off have been shown, at the end of the frame, with the
        // mines that they set off.
        if (BurstSlimeBombs(*colorShot) || ResolveColorShot(*colorShot)) {
            co_await EndOfFrame();
            if (IsHanging(shot)) DestroyBubbleFalling(*shot, FallOf(shot->GetCell()));
        }
    }
    co_return;
}

void GameLogic::PlayLanded(const TurnEvent& landed) {
    // A two-colour shot matches as the half that the model drew, once for the whole shot.
    if (landed.isChance && PlayDrawn(TurnEvent::What::Landed, landed.cell))
        lastShotBubbleColorType = landed.matched;
    // The ice that the colour search from its landing passes is marked as its own events say (`PlayChanged`).
}

void GameLogic::PlayBurst(const TurnEvent& burst) {
    // The shells burst as the shot lands, before it takes its cell, which may have been one of theirs.
    auto* shell = dynamic_cast<BlockerBubble*>(level->GetTile(burst.cell));
    if (!shell || !IsHanging(shell)) return;
    const bool isFirst =
        std::ranges::find(modelEvents_, TurnEvent::What::Burst, &TurnEvent::what)->cell == burst.cell;
    if (isFirst) SoundPlayer::PlaySoundFx(Sound::kGamePopEmpty);
    DestroyBubble(shell, false, false);
}

void GameLogic::PlaySwallowed(const TurnEvent& swallowed) {
    Bubble* shot = level->GetTile(swallowed.cell);
    if (!shot || !IsHanging(shot)) return;
    const Bubble* hole = level->GetTile(swallowed.to);
    StartRoutine(Swallow(shot, hole ? hole->Position() : shot->Position()));
}

Routine GameLogic::Swallow(Ref<Bubble> shot, Vec2 hole) {
    const auto ticket = work_.Begin();
    SoundPlayer::PlaySoundFx(Sound::kGameActBlackhole);
    TakeOffBoard(*shot);
    shot->AddSortingOrder(kSwallowedRaise);
    shot->SetColliderEnabled(false);
    shot->SetSpring(false);
    Tweens::Scale(shot->Object(), kSwallowedScale, kShrinkSeconds);
    co_await Tweens::Move(shot->Object(), hole, kSwallowSeconds);

    shot->SetDefaultSortingOrder();
    shot->Object().SetLocalScale(1);
    DestroyBubble(shot, false, false);
}

bool GameLogic::BurstSlimeBombs(ColorBubble& shot) {
    // The bombs beside the shot burst as the player shows the model's pops; the shot falls where the model
    // let it fall with them, left touching nothing.
    const Cell cell = shot.GetCell();
    const float now = SincePlayStart() + Clock::kStep / 2;
    return std::ranges::any_of(modelEvents_, [cell, now](const TurnEvent& event) {
        return event.what == TurnEvent::What::Fell && event.cell == cell && !event.isLoose && event.at <= now;
    });
}

bool GameLogic::ResolveColorShot(ColorBubble& shot) {
    // The shields and leaves that the shot touches, and those beside its group, take the touch as the
    // model's events say, at their moment. A shot that set off the boosters that it touched goes with them,
    // and touches nothing more. The blockers that it breaks by its touch break as the player shows their
    // pops.
    const bool hasFired = ResolveTouchedBoosterBubbles(shot);
    if (!hasFired) PopShotsGroup(shot);
    return !hasFired && ResolveTouchedAfterPopBoosterBubbles(shot);
}

void GameLogic::PopShotsGroup(ColorBubble& shot) {
    // The group that the model set off from the shot, with the roped pieces beside it; or, without a group,
    // the roped blockers alone. Its hits are the player's.
    BubbleList group;
    for (const TurnEvent& event : modelEvents_) {
        Bubble* member = event.isShotsGroup ? level->GetTile(event.cell) : nullptr;
        if (IsHanging(member) && !Holds(group, member)) group.emplace_back(member);
    }
    if (group.empty()) return;
    // Roped blockers alone are no group. A group holds the shot, though the shot may go before its hit comes,
    // taken by a booster or a jar beside it.
    const bool isMatch = std::ranges::any_of(
        group, [](const Bubble* member) { return dynamic_cast<const ColorBubble*>(member); });
    if (isMatch && IsHanging(&shot) && !Holds(group, &shot)) group.emplace_back(&shot);
    DestroyTiles(group, isMatch ? kMatch : kChain);
}

}  // namespace Corvalis
