// Sparks, fireballs and bats: the bubbles that fly to a cell, and hold the turn until they are there.

#include "board/BubblePool.h"
#include "board/boosters/Blast.h"
#include "board/boosters/Boosters.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/JoltCover.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/TurnPace.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr int kFlightRaise = 7;
constexpr float kSparkWindUp = 0.4f;
/// How soon a spark that found nothing to fly to goes back to its pool.
constexpr float kAimlessSparkReturn = 0.1f;

/// It dips below the straight line by half that line's length.
Path Swoop(Vec2 from, Vec2 to) {
    const Vec2 dip = (from + to) / 2.0f - Vec2{0, glm::distance(from, to) / 2};
    return Path(std::array{from, dip, to});
}

}  // namespace

bool GameLogic::IsInFlight(const Bubble* bubble) const {
    return Holds(flying_, bubble);
}

Routine GameLogic::eFlyBubble(Ref<Bubble> bubble, Cell target, float duration) {
    const Path path =
        Swoop(bubble->Position(), LevelUtils::CalculatePosition(layoutInfo, target.row, target.column));
    bubble->SetColliderEnabled(false);
    bubble->SetSpring(false);
    bubble->AddSortingOrder(kFlightRaise);
    flying_.push_back(bubble);
    LockInput();

    // A bat has its new cell from the start, and so can be popped on the way. It takes as many frames as
    // the model counts for a flight that long.
    const int frames = TurnPace::Frames(duration);
    for (int frame = 0; frame < frames && bubble->IsLive(); ++frame) {
        bubble->PlaceAt(
            path.At(Eased(Ease::InOutCirc, static_cast<float>(frame) / static_cast<float>(frames))));
        co_await NextFrame();
    }
    if (bubble->IsLive()) bubble->PlaceAt(path.At(1));

    bubble->SetDefaultSortingOrder();
    std::erase(flying_, bubble);
    UnlockInput();
    PerformScroll();
}

Routine GameLogic::FlyWithTrail(Ref<Bubble> bubble, Cell target) {
    const Ref<SceneObject> trail = fxPool->AddBubbleTrail(*bubble, false);
    co_await eFlyBubble(bubble, target, TurnPace::kFlightSeconds);
    fxPool->RemoveBubbleTrailOnParticleComplete(trail);
}

std::optional<Cell> GameLogic::PlayFlight(Cell from, CoverType cover) {
    const auto flight = PlayDrawn(TurnEvent::What::Flew, from,
                                  [cover](const TurnEvent& event) { return event.cover == cover; });
    if (!flight) return std::nullopt;
    return flight->to;
}

Routine GameLogic::ActivateSparkCover(Ref<ColorBubble> spark, Cell from, Action onComplete) {
    const auto ticket = work_.Begin();
    auto* jolt = spark->GetCover<RainbowJoltCover>();
    if (!jolt || std::exchange(jolt->isActivated, true)) co_return;
    TakeOffBoard(*spark);

    // It strikes the cell that the model sent it at, whatever hangs there as it arrives: a void there may
    // take its colour on the way.
    const std::optional<Cell> struck = PlayFlight(from, CoverType::Spark);
    if (struck) {
        jolt->SetAni("Action", true);
        jolt->DelaySetAni(kSparkWindUp, "Pop", true);
        SoundPlayer::PlaySoundFx(Sound::kGameActSpark);
        spark->BallSprite().SetEnabled(false);
        // What flies is the spark, no longer a bubble of its colour.
        spark->Type = ColorBubbleType::NONE;
        co_await FlyWithTrail(spark, *struck);
        spark->BallSprite().SetEnabled(true);
    }

    RemoveCover(*spark, true);
    if (!struck) {
        // With nowhere to fly, it bursts where it is, for no score and no goal.
        spark->IsBeingDestroyed = true;
        DestroyReadyBubble(*spark, kAimlessSparkReturn);
        if (onComplete) onComplete();
        co_return;
    }
    DestroyBubble(spark);
    // And the group that the model took with it.
    DestroyTiles(Blast::Aimed(*level, *struck), kMatch);
    if (onComplete) onComplete();
}

void GameLogic::ActivateFireBallCover(BoosterBubble& fireball) {
    if (std::exchange(fireball.isActivated, true)) return;
    fireball.DropCover();

    // The copies fly where the model sent them.
    while (const std::optional<Cell> target = PlayFlight(fireball.GetCell(), CoverType::None))
        StartRoutine(SendFireBall(fireball.Position(), *target));
}

Routine GameLogic::SendFireBall(Vec2 from, Cell target) {
    const auto ticket = work_.Begin();
    const Ref<BoosterBubble> copy = &BubblePool::Inst->GetBoosterBubble(BoosterBubbleType::FireBall);
    copy->isActivated = true;
    copy->PlaceAt(from);
    SoundPlayer::PlaySoundFx(Sound::kGameActFireball);
    co_await FlyWithTrail(copy, target);

    // What it strikes pops as the model's pop of it comes due.
    DestroyBubble(copy);
}

Routine GameLogic::ActivateBatCover(Ref<Bubble> bubble) {
    const auto ticket = work_.Begin();
    // Where the model sent it, while that cell is free; the model's flights of a cell come in the order of
    // its falls, and one to no cell destroys the bubble instead.
    const Cell from = bubble->GetCell();
    const auto drawn = PlayNextDrawn(
        [from](const TurnEvent& event) {
            return event.what == TurnEvent::What::Flew && event.cell == from && event.cover == CoverType::Bat;
        },
        [this](const TurnEvent& event) {
            return event.to == kNoCell ||
                   (level->IsValidTile(event.to.row, event.to.column) && !level->GetTile(event.to));
        });
    const Cell perch = drawn ? drawn->to : kNoCell;
    if (perch.row < 0) {
        Qel::LogError("붙을곳이 없다");
        DestroyBubble(bubble);
        co_return;
    }

    Lift(*bubble);
    AddBubble(*bubble, perch.row, perch.column, false);
    bubble->cover->SetAni("Action", true);
    SoundPlayer::PlaySoundFx(Sound::kGameActBat);
    co_await eFlyBubble(bubble, perch, TurnPace::kFlightSeconds);
    if (!IsHanging(bubble)) co_return;

    bubble->SetColliderEnabled(true);
    bubble->SetSpring(true);
    if (bubble->cover) bubble->cover->SetAni("Idle", true);
}

}  // namespace Corvalis
