/*
 * Plays the rocket's part of a blast that the turn model has already decided: Resolve makes the
 * sound and returns the bubbles aimed at from the landing cell. A rocket that misses goes through
 * GoStraight, and the rules hear of the miss from its delayed callback.
 */
#include "board/boosters/FireBallBoosterBubble.h"

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/bubbles/HangBody.h"
#include "board/grid/Level.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(FireBallBoosterBubble);

namespace {

constexpr float kRocketReach = 0.8f;
constexpr float kFlyOnSpeed = 10;
constexpr float kFlyOnAfterMiss = 0.9f;

}  // namespace

std::optional<Blast::Ray> FireBallBoosterBubble::LaunchLine(const std::vector<StepInfo>& steps) {
    if (steps.size() < 2) return std::nullopt;
    // The steps give only the starting point; the direction comes from the rules' last shot.
    return Blast::Ray{steps.front().position, Rules().LastShotDir(), kRocketReach};
}

BubbleList FireBallBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopRocket);
    return Blast::Aimed(level, shotBubble.GetCell());
}

void FireBallBoosterBubble::GoStraight(float seconds, Action onComplete) {
    // Off before the release, so that the rocket touches nothing on its way out.
    SetColliderEnabled(false);
    Body().Release(ShootAttachDir() * kFlyOnSpeed, 0);
    if (onComplete) DelayedCall::Get()->call(this, seconds, std::move(onComplete));
}

void FireBallBoosterBubble::OnMissed(Wall wall) {
    GoStraight(wall == Wall::FireBallEnd ? kFlyOnAfterMiss : 0, [this] { Rules().OnShotMissed(*this); });
}

float FireBallBoosterBubble::TrailOverrun() const {
    return kFlyOnAfterMiss;
}

}  // namespace Corvalis
