// After a win, the shots that are left go up as fireworks.

#include "board/BubbleFactory.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/Falling.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweener.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/PlayScreen.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kPauseBeforeFinale = 0.4f;

// Must stay above kOverlappingFirecrackers, or the wait in OpenWithFirecrackers would shrink to
// nothing.
constexpr int kFewestFirecrackers = 5;
/// The fireworks start while this many firecrackers are still to come.
constexpr int kOverlappingFirecrackers = 4;
constexpr float kPausePerFirecracker = 0.3f;

/// Degrees to the left of straight up. The fan sweeps to the right, and then starts again at its left edge.
constexpr float kFirstAngle = 20;
// Negative, so each shot leans further right: 20, 15, 10 and so on down to -45, after which the
// fan restarts at 45.
constexpr float kAngleStep = -5;
constexpr float kWidestAngle = 45;
constexpr float kFireworkSpeed = 12;

// Fuses and pauses are in seconds. The pace is looked up again for every shot, so a skip takes
// hold in the middle of the fireworks.
struct Pace {
    float shortestFuse, longestFuse, advanceSeconds, lastPause;
};
constexpr Pace kUsualPace{0.8f, 1.3f, 0.02f, 1};
// With an advance of 0, Slide runs none of its frames and puts the bubble straight into its slot.
constexpr Pace kSkippingPace{0.4f, 0.5f, 0, 0.5f};

const Pace& PaceFor(bool isSkipping) {
    return isSkipping ? kSkippingPace : kUsualPace;
}

}  // namespace

void PlayerBubbles::PlayEndOfGameSequence() {
    StartRoutine(PlayEndGameSequence());
}

Routine PlayerBubbles::PlayEndGameSequence() {
    PlayScreen& screen = gameLogic->Screen();
    // Cleared first, so that a skip from an earlier finale doesn't shorten this one.
    isSkip = false;
    batTweenRoot->PlayForward();
    shooter->Clear();
    // Unloading the booster brings the hidden primary bubble back, so that it can be fired like
    // the others.
    if (LoadedBooster()) CancelPurchasableBoosterBubble();
    co_await Until([this] { return !gameLogic->IsExplodingBubbles(); });
    co_await Seconds(kPauseBeforeFinale);
    // A swap or an advance has to finish first: the finale empties and refills the same slots, and
    // two routines must not move the bubbles at once.
    co_await Until([this] { return !isProcessing(); });

    // From here on WhyNoSwap refuses swaps, until the flag is dropped at the end.
    isPlayingEndGameSequence = true;
    QelEventManager::dispatchEvent(EventId::kEndGame);
    bubbleFactory->ResetAvailableShootingBubbles(*currentLevelInfo);
    screen.AnnounceGameEnd();
    screen.ShowSkipButton(true);
    co_await OpenWithFirecrackers();
    SoundPlayer::PlaySoundFx(Sound::kGameWin);
    co_await FireRemainingBubbles();

    screen.ShowSkipButton(false);
    // Returns the clock to normal speed before the win sequence, whatever scale the fireworks ran
    // at.
    Clock::SetScale(1);
    screen.StartWinSequence();
    co_await EndOfFrame();
    FxPool::Inst->Reset();
    screen.CloseLevelCompletedAnimation();
    isPlayingEndGameSequence = false;
    batTweenRoot->PlayReverse();
}

// Waits for all but the last four firecrackers: with 7 of them, (7 - 4) * 0.3 gives 0.9 seconds. A
// skip ends this wait only, since PlayFirecracker runs on its own and still sets off the full
// count.
Routine PlayerBubbles::OpenWithFirecrackers() {
    const int most = FxPool::Inst->FirecrackerParticlePool->InitialSize;
    const int count = Random::Rules().Range(kFewestFirecrackers, most + 1);
    StartRoutine(PlayFirecracker(count));
    const double end = Clock::Now() + (count - kOverlappingFirecrackers) * double{kPausePerFirecracker};
    co_await Until([this, end] { return isSkip || Clock::Now() >= end; });
}

Routine PlayerBubbles::PlayFirecracker(int count) {
    for (int i = 0; i < count; ++i) {
        const int row = Random::Looks().Range(0, gameLogic->level->ShowRow);
        const int column = Random::Looks().Range(0, gameLogic->level->RowWidth(row));
        // The pool may have none to give. The pause below is kept even then, so the rhythm doesn't
        // change.
        if (SceneObject* firecracker = FxPool::Inst->GetFirecrackerParticle())
            firecracker->SetPosition(LevelUtils::CalculatePosition(GameLogic::layoutInfo, row, column));
        co_await Seconds(kPausePerFirecracker);
    }
}

Routine PlayerBubbles::FireRemainingBubbles() {
    // The count drops on every pass, even when the primary slot is empty, so the loop always ends.
    for (float angle = kFirstAngle; numBubblesLeft_ > 0;) {
        if (primaryBubble) FireAsFirework(angle);
        angle = angle + kAngleStep < -kWidestAngle ? kWidestAngle : angle + kAngleStep;
        // Must come before the advance, which reads the count to decide what to load: with 2 left,
        // the shot makes it 1, so the secondary bubble moves up and no new one is made behind it.
        SetCount(numBubblesLeft_ - 1);
        co_await SpawnNextBubbles(0, PaceFor(isSkip).advanceSeconds);
        co_await NextFrame();
    }
    SwapBubblesIcon->SetActive(false);
    co_await Seconds(PaceFor(isSkip).lastPause);
}

void PlayerBubbles::FireAsFirework(float degrees) {
    const Pace& pace = PaceFor(isSkip);
    // 90 degrees is straight up, so an angle of 20 flies at 110, to the left.
    const Vec2 velocity = Direction(90 + degrees) * kFireworkSpeed;
    const float fuse = Random::Rules().Range(pace.shortestFuse, pace.longestFuse);
    // The current bubble and the primary one are the same here. Both are let go, which leaves the
    // slot free for the next bubble.
    currentBubble = nullptr;
    std::exchange(primaryBubble, nullptr)
        ->GetComponent<Falling>()
        ->FireAsFirework(velocity, fuse, gameLogic->OweScore());
    SoundPlayer::PlaySoundFx(Sound::kGameShot);
    Qel::LogFormat("Fire {}", numBubblesLeft_);
}

}  // namespace Corvalis
