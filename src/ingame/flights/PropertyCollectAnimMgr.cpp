/*
 * Flies icons along curves to their counters, and supplies the simple tweens that other flights
 * use. The Collect overloads lead to Launch, which counts the icons, locks the current screen and
 * starts eCollect. That routine releases one FlyIcon after another, and each ends in Land, where
 * the count falls and the last icon gives the lock back. The icons of a flight share one Flight,
 * kept alive by the routines that hold it.
 */
#include "ingame/flights/PropertyCollectAnimMgr.h"

#include "engine/core/Random.h"
#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tweeners.h"
#include "engine/tween/Tweens.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "liveops/rewards/Reward.h"

namespace Corvalis {

REGISTER_COMPONENT(PropertyCollectAnimMgr);

namespace {

constexpr float kLaunchInterval = 0.05f;
constexpr int kCoinsPerIcon = 10;
constexpr int kHandful = 10;

constexpr float kSimpleMoveSpeed = 5;
constexpr float kShortestSimpleMove = 0.3f;
constexpr float kPathMoveSpeed = 6;

/// Empty for a kind that cannot fly.
Sprite PictureOf(std::string_view type) {
    if (type == FlightKind::kGold) return Sprite("items/coin");
    if (type == FlightKind::kBall) return Sprite("items/bubble");
    if (type == FlightKind::kDiamond) return Sprite("items/diamond");
    return Sprite(RewardSprite(type));
}

/// Swings out to a side drawn by chance, and then a little to the other.
std::vector<Vec2> CurveBetween(Vec2 start, Vec2 target) {
    const Vec2 way = target - start;
    const Vec2 side = Vec2{way.y, -way.x} * (Random::Looks().Range(0, 2) == 0 ? 1.0f : -1.0f);
    // From (0, 0) to (10, 0) with the positive sign, the points are (0, 0), (3, -1.67), (8, 1) and
    // (10, 0). The swing grows with the distance.
    return {start, start + 0.3f * way + side / 6.0f, start + 0.8f * way - side / 10.0f, target};
}

}  // namespace

struct PropertyCollectAnimMgr::Flight {
    std::string type;
    std::vector<Vec2> path;
    // Icons that have not landed yet, including those still waiting to start.
    int remaining;
    // The screen that was current at launch, so that the unlock reaches the one that was locked
    // even if another is current by then.
    Ref<BaseScreen> lockedScreen;
    Action onComplete, onOneComplete;
};

void PropertyCollectAnimMgr::Describe(Description& d) {
    d.Field("goldTargetPos", goldTargetPos);
    d.Field("ballTargetPos", ballTargetPos);
    d.Field("fallingTargetPos", fallingTargetPos);
    d.Field("iconPool", iconPool);
    d.Field("goldParticlePool", goldParticlePool);
    d.Field("ballParticlePool", ballParticlePool);
}

// Kinds with a picture but no target of their own go to the coins' target. An unknown kind, or a
// target that is not set, gives the origin.
Vec2 PropertyCollectAnimMgr::TargetPos(std::string_view type) const {
    const SceneObject* target = type == FlightKind::kBall      ? ballTargetPos.Get()
                                : type == FlightKind::kFalling ? fallingTargetPos.Get()
                                : PictureOf(type)              ? goldTargetPos.Get()
                                                               : nullptr;
    return target ? target->Position() : Vec2{0};
}

void PropertyCollectAnimMgr::Collect() {
    Collect(Vec2{0}, FlightKind::kGold, kHandful);
}

void PropertyCollectAnimMgr::Collect(Vec2 start, std::string_view type, int amount, Action onComplete,
                                     Action onOneComplete) {
    Collect(start, TargetPos(type), type, amount, std::move(onComplete), std::move(onOneComplete));
}

void PropertyCollectAnimMgr::Collect(Vec2 start, Vec2 target, std::string_view type, int amount,
                                     Action onComplete, Action onOneComplete) {
    Launch({start, std::string(type), amount}, target, 0, std::move(onComplete), std::move(onOneComplete));
}

void PropertyCollectAnimMgr::Collect(const std::vector<RewardObjInfo>& lines, Action onComplete,
                                     Action onOneComplete) {
    // One more than there are lines, so that it completes with no lines too.
    const auto finishOne = [left = std::make_shared<size_t>(lines.size() + 1), onComplete] {
        // Launch calls this once per line, whether or not the line flies. With three lines the
        // count starts at 4, and the call after the loop takes the extra one.
        if (--*left == 0 && onComplete) onComplete();
    };
    float delay = 0;
    for (RewardObjInfo line : lines) {
        // Rounds up, so 25 coins fly as 3 icons and 1 coin still as one. The line is a copy, and
        // the caller's list keeps its amounts. The other overloads take the amount as a number of
        // icons.
        if (line.type == FlightKind::kGold) line.amount = (line.amount + kCoinsPerIcon - 1) / kCoinsPerIcon;
        Launch(line, TargetPos(line.type), delay, finishOne, onOneComplete);
        delay += kLaunchInterval;
    }
    finishOne();
}

void PropertyCollectAnimMgr::Launch(const RewardObjInfo& line, Vec2 target, float delay, Action onComplete,
                                    Action onOneComplete) {
    // Leaves before anything is counted or locked, so there is nothing to undo.
    if (line.amount <= 0 || !PictureOf(line.type)) {
        if (onComplete) onComplete();
        return;
    }
    const auto flight = std::make_shared<Flight>(
        Flight{line.type, CurveBetween(line.pos, target), std::min(line.amount, kMostIcons),
               BaseScreen::currBaseScreen, std::move(onComplete), std::move(onOneComplete)});
    // Count and lock are taken before the delay, so icons that still wait already count as active.
    // An amount of 50 is cut to 20 icons, and onOneComplete then runs 20 times.
    activeCount_ += flight->remaining;
    if (flight->lockedScreen) flight->lockedScreen->LockInput();
    StartRoutine(eCollect(flight, delay));
}

Routine PropertyCollectAnimMgr::eCollect(std::shared_ptr<Flight> flight, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Counts launches in a variable of its own, because `remaining` falls as icons land, which may
    // happen while others still wait.
    for (int waiting = flight->remaining; waiting > 0; --waiting) {
        StartRoutine(FlyIcon(flight));
        co_await Seconds(kLaunchInterval);
    }
}

Routine PropertyCollectAnimMgr::FlyIcon(std::shared_ptr<Flight> flight) {
    const Ref<SceneObject> icon = iconPool->GetObject();
    icon->GetComponent<Image>()->sprite = PictureOf(flight->type);
    PathTweener& mover = *icon->GetComponent<PathTweener>();
    mover.SetPoints(flight->path);
    // The icon comes from a pool and may have flown before, so its path has to start over.
    mover.Restart();
    // Waits out the tweener's own delay and duration, so these settings of the icon decide when it
    // lands.
    co_await Seconds(mover.delay + mover.duration);
    iconPool->ReturnObject(icon);
    Land(*flight);
}

void PropertyCollectAnimMgr::Land(Flight& flight) {
    --activeCount_;
    // Whatever the caller does with an icon, the lock must be given back.
    if (flight.onOneComplete) Guarded(flight.onOneComplete);
    if (--flight.remaining == 0) {
        // The lock is given back before onComplete, which may therefore open something that needs
        // input.
        if (flight.lockedScreen) flight.lockedScreen->UnlockInput(false);
        if (flight.onComplete) flight.onComplete();
    }

    const bool isGold = flight.type == FlightKind::kGold;
    SoundPlayer::PlaySoundFx(isGold ? Sound::kComCoinGet : Sound::kComItemGet);
    // Only coins and balls have an arrival effect, and either pool may be left unset.
    if (!isGold && flight.type != FlightKind::kBall) return;
    if (ObjectPool* effects = isGold ? goldParticlePool : ballParticlePool)
        effects->GetObject()->SetPosition(flight.path.back());
}

float PropertyCollectAnimMgr::SimpleMoveSeconds(Vec2 start, Vec2 target) {
    // A distance of 5 takes 1 second; a distance of 1 would take 0.2 and is raised to 0.3.
    return std::max(glm::distance(start, target) / kSimpleMoveSpeed, kShortestSimpleMove);
}

Tween PropertyCollectAnimMgr::CreateSimpleTweenMove(Vec2 start, Vec2 target, SceneObject& object,
                                                    Action onComplete) {
    // Placed at once, so that the object does not show at its old position before the tween moves
    // it.
    object.SetPosition(start);
    return Tweens::Move(object, target, SimpleMoveSeconds(start, target))
        .WithEase(Ease::InExpo)
        .OnComplete(std::move(onComplete));
}

Tween PropertyCollectAnimMgr::CreateSimpleTweenScale(float from, float to, float duration, Ease ease,
                                                     SceneObject& object, Action onComplete) {
    object.SetLocalScale(from);
    return Tweens::Scale(object, to, duration).WithEase(ease).OnComplete(std::move(onComplete));
}

Tween PropertyCollectAnimMgr::SimplePathMove(Vec2 start, Vec2 target, SceneObject& object,
                                             Action onComplete) {
    // Timed by the straight distance, with no shortest time: 12 units take 2 seconds, though the
    // curve itself is longer.
    const float seconds = glm::distance(start, target) / kPathMoveSpeed;
    return Tweens::FollowPath(object, CurveBetween(start, target), seconds).OnComplete(std::move(onComplete));
}

}  // namespace Corvalis
