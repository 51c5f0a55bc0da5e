/*
 * Carries a bubble from the moment it is let go until it pops or returns to its pool. Fall and
 * FireAsFirework both go through Fire, which frees the hang body and starts the routines that end
 * the fall. Whether the game is won at that moment decides the ending: RemoveOnLanding sends the
 * bubble back to its pool, or PopForBonus pops it for a bonus. Both endings pass through Finish,
 * and `falling` stays set until the next OnEnable, so a bubble cannot be fired twice in one use.
 */
#include "board/bubbles/Falling.h"

#include "backend/records/UserInfoMgr.h"
#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/HangBody.h"
#include "board/effects/FxPool.h"
#include "board/levels/LevelInfo.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Clock.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(Falling);

namespace {

constexpr int kFallingLift = 3;
constexpr float kFadeDelay = 0.75f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kUsualBonusDelay = 0.45f;
constexpr float kPauseAfterLanding = 0.2f;

}  // namespace

void Falling::OnCreate() {
    bubble = GetComponent<Bubble>();
}

void Falling::OnEnable() {
    falling = false;
    owesBonus_ = isFirework_ = false;
    onComplete_ = nullptr;
    scoreOwed_.reset();
}

void Falling::OnDisable() {
    // If the object itself is still active, the disabling came from elsewhere, such as a parent,
    // and the trail and the ticket are kept here.
    if (Object().IsActive()) return;
    ReleaseTrail();
    scoreOwed_.reset();
}

void Falling::Fall(Vec2 push, ScoreTicket scoreOwed) {
    // Read before Fire sets the flag. Otherwise a repeated Fall could not be told from the first
    // and would replace the ticket already held.
    const bool wasFalling = falling;
    Fire(push.x, push.y, false, false, 0);
    if (!wasFalling) OweScore(std::move(scoreOwed));
}

void Falling::FireAsFirework(Vec2 velocity, float fuse, ScoreTicket scoreOwed) {
    // Checked before `isFirework_` is set, or a fall already under way would become a firework and
    // lose its cell in PopForBonus.
    if (falling) return;
    isFirework_ = true;
    Fire(velocity.x, velocity.y, true, true, fuse);
    OweScore(std::move(scoreOwed));
}

void Falling::OweScore(ScoreTicket scoreOwed) {
    // A bubble that is not in the scene has no fall, and is never scored.
    if (Object().IsActiveInScene()) scoreOwed_ = std::move(scoreOwed);
}

void Falling::Fire(float forceX, float forceY, bool trail, bool longTrail, float destroySec,
                   Completion onComplete) {
    if (std::exchange(falling, true)) return;
    const bool isColor = dynamic_cast<ColorBubble*>(bubble.Get()) != nullptr;
    const bool hasTrail = trail && isColor;
    // The launcher may still be moving it to its slot.
    Tweens::Kill(Object());
    bubble->Body().Release({forceX, forceY}, hasTrail ? 1 : TurnPace::kFallGravityScale);
    // Out of the scene the bubble is let go and marked as falling, but gets no routine, and its
    // `onComplete` is dropped.
    if (!Object().IsActiveInScene()) return;

    onComplete_ = std::move(onComplete);
    bubble->AddSortingOrder(kFallingLift);
    if (hasTrail) {
        trail_ = FxPool::Inst->AddBubbleTrail(*bubble, longTrail);
    } else if (!bubble->SkeletalAnim()) {
        StartRoutine(FadeOut());
    }
    if (isColor || IsLeaf(bubble->coverType)) bubble->DropCover();
    owesBonus_ = Rules().GameWon;
    // Runs beside RemoveOnLanding. Whichever reaches PopForBonus first stops the other through
    // Finish, so the bonus is paid once.
    if (owesBonus_) StartRoutine(PopForBonusAfter(destroySec > 0 ? destroySec : kUsualBonusDelay));
    StartRoutine(RemoveOnLanding());
}

void Falling::ForceStopAllRoutines() {
    Tweens::Kill(Object());
    StopAllRoutines();
    scoreOwed_.reset();
}

Routine Falling::FadeOut() {
    co_await Seconds(kFadeDelay);
    for (float left = kFadeSeconds; left > 0; left -= Clock::Delta()) {
        // Falls evenly from 1: with 0.1 seconds left it is 0.4. The loop ends without drawing
        // zero, so that is set after it.
        bubble->SetAlpha(left / kFadeSeconds);
        co_await NextFrame();
    }
    bubble->SetAlpha(0);
}

Routine Falling::PopForBonusAfter(float seconds) {
    co_await Seconds(seconds);
    PopForBonus();
}

Routine Falling::RemoveOnLanding() {
    // The time limit ends the fall of a bubble that never gets below the launcher.
    for (float waited = 0; waited <= TurnPace::kLongestFall && !HasLanded(); waited += Clock::Delta())
        co_await NextFrame();
    RunningLevel& rules = Rules();
    // Its score is the turn model's, which the level shows as the bubble lands.
    if (!owesBonus_) scoreOwed_.reset();
    if (rules.levelInfo->IsCircleBombAvailable && !rules.IsDecided()) rules.BubbleCloneToFalling(*bubble);
    co_await Seconds(kPauseAfterLanding);

    if (owesBonus_) co_return PopForBonus();
    if (bubble->SkeletalAnim()) bubble->ShowExplosionFx(*FxPool::Inst);
    Finish();
    bubble->Clear();
    bubble->ReturnPooledObject(Bubble::kReturnDelay);
}

bool Falling::HasLanded() const {
    // The speed is tested too, so a bubble thrown upwards from below the launcher has not landed
    // while it still rises.
    return bubble->HangPosition().y < Rules().LauncherHeight() && bubble->Body().Velocity().y <= 0;
}

void Falling::PopForBonus() {
    const Vec2 position = bubble->HangPosition();
    Finish();
    // The pop shows, and is scored, where the bubble has got to.
    bubble->PlaceAt(position);
    const Cell cell = isFirework_ ? kNoCell : bubble->GetCell();
    Rules().PopBubble(*bubble);
    SoundPlayer::PlaySoundFx(Sound::kGameWinBubble);
    Rules().PlayBonus(cell, position);
    // Let go last, once the pop and the bonus are done, so whoever waits on the ticket finds the
    // score in.
    scoreOwed_.reset();
}

void Falling::Finish() {
    StopAllRoutines();
    ReleaseTrail();
    bubble->SetAlpha(1);
    bubble->SetDefaultSortingOrder();
    // Emptied before the call, so the callback cannot run a second time.
    if (const Completion onComplete = std::exchange(onComplete_, nullptr)) onComplete(*bubble);
}

void Falling::ReleaseTrail() {
    if (FxPool::Inst) FxPool::Inst->RemoveBubbleTrailOnParticleComplete(std::exchange(trail_, nullptr));
}

}  // namespace Corvalis
