/*
 * Turns a list of path points into a chain of straight moves, then hands the bubble to the board
 * rules. Both forms of Shoot end in ShootWq, which builds the sequence; with `attach` its
 * completion runs Arrive, and that either reports a miss or wobbles the neighbours and starts the
 * matching. The path is also stored in the shared `flight`, which is how IsShootFlying can answer
 * without knowing the bubble.
 */
#include "board/RunningLevel.h"
#include "board/bubbles/Bubble.h"
#include "board/bubbles/HangBody.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Global.h"
#include "engine/tween/Tweens.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/WallKnock.h"

namespace Corvalis {

namespace {

/// Points of a path that are closer than this count as one.
constexpr float kSamePoint = 0.01f;
constexpr float kLandingKick = 3;
/// The share of that kick that the next two rings take.
constexpr float kJostleShare = 0.8f;
constexpr int kJostleRadius = 2;

/// The flight of the shot in the air. It cannot outlast its bubble, so no flag is ever left set.
Global<Tween> flight;

}  // namespace

bool Bubble::IsShootFlying() {
    return flight->IsRunning();
}

void Bubble::Shoot(Vec2 direction, const AimInfo& aim) {
    const Ref<SceneObject> trail = FxPool::Inst->AddBubbleTrail(*this, false);
    shooting = true;
    shootDir = Normalized(direction);
    stepInfos = aim.trajectoryInfo;
    const auto releaseTrail = [trail, overrun = TrailOverrun()] {
        const auto release = [trail] { FxPool::Inst->RemoveBubbleTrailOnParticleComplete(trail); };
        if (overrun <= 0) return release();
        // The pause runs on the trail and the lambda holds no bubble, so the trail can outlive the
        // shot that drew it.
        Sequence(trail).Pause(overrun).Call(release);
    };
    ShootWq(stepInfos, releaseTrail, true);
}

void Bubble::Shoot(const std::vector<StepInfo>& steps, Action onComplete, bool attach) {
    ShootWq(steps, std::move(onComplete), attach);
}

void Bubble::ShootWq(const std::vector<StepInfo>& steps, Action onComplete, bool attach) {
    if (steps.empty()) return Log::Error("steps.Count == 0");
    const StepInfo& arrival = steps.back();
    // A path of one point has no last segment, so the direction is zero and the landing kicks
    // carry no speed.
    shootAttachDir =
        steps.size() < 2 ? Vec2{0} : Normalized(arrival.position - steps[steps.size() - 2].position);
    SetColliderEnabled(false);

    const Sequence path(this);
    const StepInfo* reached = nullptr;
    for (const StepInfo& step : steps) {
        // Measured from the last point kept, not the last one seen, so tiny steps add up: of three
        // points 0.006 apart the second is skipped, but the third, 0.012 from the first, is flown
        // to.
        if (reached && glm::distance(step.position, reached->position) < kSamePoint) continue;
        path.Then(Tweens::Move(Object(), step.position, step.duration).WithEase(Ease::Linear));
        const bool bounces = step.collideWorldBounds == Wall::Left || step.collideWorldBounds == Wall::Right;
        // The first point has no segment behind it, the last is the landing, and a zero duration
        // would divide by zero. A segment of 6 units flown in 0.5 seconds knocks at speed 12.
        if (reached && bounces && &step != &steps.back() && step.duration > 0) {
            const Vec2 velocity = (step.position - reached->position) / step.duration;
            path.Call([this, velocity] { KnockNearestSoundPlayer(Object(), velocity); });
        }
        reached = &step;
    }
    *flight = path;
    if (!attach) return;
    // `arrival` is captured by value, because the caller's steps may be gone when the flight ends.
    // The rules have dealt with the shot before `onComplete` runs.
    path.OnComplete([this, arrival, onComplete = std::move(onComplete)] {
        Arrive(arrival);
        if (onComplete) onComplete();
    });
}

void Bubble::Arrive(const StepInfo& arrival) {
    PlaceAt(arrival.position);
    Qel::LogFormat("attach pos : {0:.3f} {1:.3f}", arrival.position.x, arrival.position.y);
    SetColliderEnabled(true);

    Bubble* touched = arrival.bubbleCollision;
    const Wall wall = arrival.collideWorldBounds;
    // A touched bubble outweighs the wall. With none touched, these three ends are a miss, and any
    // other wall is handled as a landing in the top row.
    if (!touched && (wall == Wall::None || wall == Wall::ScreenBottom || wall == Wall::FireBallEnd))
        return OnMissed(wall);

    SetSpring(true);
    Jostle(arrival.position);
    touched ? Stop(*touched) : Rules().HandleTopRowMatches(*this);
    // The rules have just run and may have destroyed this bubble, hence the check.
    if (!IsDestroyed()) body_->Kick(shootAttachDir * kLandingKick);
}

void Bubble::Jostle(Vec2 landing) {
    const Cell center = LevelUtils::CalculateRawCol(RunningLevel::layoutInfo, landing);
    for (const Cell cell : LevelUtils::GetNeighboursIndexRadius(center.row, center.column, kJostleRadius)) {
        const Bubble* other = Rules().level->GetTile(cell);
        if (!other) continue;
        // At least 1, so that a bubble nearer than one width gets no stronger kick and a distance
        // of zero cannot divide. One width away the speed is 3 * 0.8 = 2.4, two widths away 1.2.
        const float steps = std::max(glm::distance(other->Position(), landing) / kBubbleSize, 1.0f);
        other->Body().Kick(shootAttachDir * kLandingKick * kJostleShare / steps);
    }
}

void Bubble::Stop(Bubble& touched) {
    // The flag is cleared before the rules are called, so a second Stop, or one after ForceStop,
    // does nothing.
    if (std::exchange(shooting, false)) Rules().HandleMatches(*this, touched);
}

void Bubble::ReturnAfterMiss() {
    Clear();
    ReturnPooledObject(kReturnDelay);
    Rules().OnShotMissed(*this);
}

}  // namespace Corvalis
