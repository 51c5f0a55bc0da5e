#include "board/boosters/FireBallBoosterBubble.h"

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/bubbles/HangBody.h"
#include "board/grid/Level.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(FireBallBoosterBubble);

namespace {

constexpr float kRocketReach = 0.8f;
/// The rocket also clears this many rows above the screen.
constexpr int kRocketExtraRows = 3;
constexpr float kFlyOnSpeed = 10;
constexpr float kFlyOnAfterMiss = 0.9f;

}  // namespace

BubbleList FireBallBoosterBubble::GetLineIndex(Level& level, Bubble& shotBubble) {
    return GetLineIndex(level, shotBubble, shotBubble.StepInfos());
}

BubbleList FireBallBoosterBubble::GetLineIndex(Level& level, Bubble& shotBubble,
                                               const std::vector<StepInfo>& steps) {
    const std::optional<Blast::Ray> launch = LaunchLine(steps);
    if (!launch) {
        Log::Error("StepInfos == null || StepInfos.Count < 2");
        return {};
    }
    return Blast::SweepRay(level, *launch, level.FirstVisibleRow() - kRocketExtraRows, &shotBubble);
}

std::optional<Blast::Ray> FireBallBoosterBubble::LaunchLine(const std::vector<StepInfo>& steps) {
    if (steps.size() < 2) return std::nullopt;
    return Blast::Ray{steps.front().position, Rules().LastShotDir(), kRocketReach};
}

BubbleList FireBallBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopRocket);
    return GetLineIndex(level, shotBubble);
}

void FireBallBoosterBubble::GoStraight(float seconds, Action onComplete) {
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
