#include "board/boosters/PurchasableBoosterBubble.h"

#include <algorithm>

#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/HangBody.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/data/Description.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(BombBoosterBubble);
REGISTER_COMPONENT(NukeBombBoosterBubble);
REGISTER_COMPONENT(HorizontalBombBoosterBubble);
REGISTER_COMPONENT(FireBallBoosterBubble);
REGISTER_COMPONENT(RainbowBoosterBubble);

namespace {

constexpr int kBombRadius = 2;
constexpr float kRocketReach = 0.8f;
/// The rocket also clears this many rows above the screen.
constexpr int kRocketExtraRows = 3;
constexpr float kFlyOnSpeed = 10;
constexpr float kFlyOnAfterMiss = 0.9f;

/// The colour bubbles around a nuke, then the group of each, then the nuke.
BubbleList NukeTargets(Level& level, Bubble& shot, Bubble& nuke,
                       BubbleList (*groupOf)(const Level&, ColorBubble&)) {
    BubbleList hit = LevelUtils::GetRing(level, shot, 1);
    std::erase_if(hit, [](Bubble* bubble) { return !dynamic_cast<ColorBubble*>(bubble); });
    for (Bubble* touching : BubbleList(hit)) {
        const BubbleList group = groupOf(level, static_cast<ColorBubble&>(*touching));
        hit.insert(hit.end(), group.begin(), group.end());
    }
    if (nuke.IsOnGrid()) hit.emplace_back(&nuke);
    return hit;
}

}  // namespace

void PurchasableBoosterBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
}

TilePtr PurchasableBoosterBubble::GetTileInfo() const {
    Qel::LogError("PurchasableBoosterBubble does not save!!");
    return nullptr;
}

void PurchasableBoosterBubble::OnMissed(Wall) {
    Rules().OnShotMissed(*this);
}

BubbleList BombBoosterBubble::Resolve(Level& level, Bubble&, Bubble*) {
    BubbleList hit = LevelUtils::GetRing(level, *this, 1, kBombRadius);
    hit.emplace_back(this);
    Blast::SpareBlockers(hit);
    SoundPlayer::PlaySoundFx(Sound::kGamePopBomb);
    return hit;
}

BubbleList NukeBombBoosterBubble::ExplodeList(Level& level, Bubble& shotBubble) {
    return NukeTargets(level, shotBubble, *this, LevelUtils::PreviewMatches);
}

BubbleList NukeBombBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    SoundPlayer::PlaySoundFx(Sound::kGamePopRainbow);
    return NukeTargets(level, shotBubble, *this, LevelUtils::GetMatches);
}

Bubble& HorizontalBombBoosterBubble::BombTarget(const Level& level, Bubble& shotBubble) {
    const BubbleList neighbours = LevelUtils::GetNeighbours(level, &shotBubble);
    const std::optional<Vec2> aimed = Rules().AimLineEnd();
    if (neighbours.empty() || shotBubble.Row == 0 || !aimed) return shotBubble;
    const auto distance = [&](const Bubble* bubble) { return glm::distance(bubble->Position(), *aimed); };
    return **std::ranges::min_element(neighbours, {}, distance);
}

BubbleList HorizontalBombBoosterBubble::Resolve(Level& level, Bubble& shotBubble, Bubble*) {
    Bubble& target = BombTarget(level, shotBubble);
    BubbleList hit = Blast::Row(level, target.Row);
    Blast::SpareBlockers(hit);
    SoundPlayer::PlaySoundFx(Sound::kGamePopLightning);
    if (std::ranges::count(hit, &target, &Ref<Bubble>::Get) == 0) hit.emplace_back(&target);
    hit.emplace_back(&shotBubble);
    return hit;
}

BubbleList FireBallBoosterBubble::GetLineIndex(Level& level, Bubble& shotBubble) {
    return GetLineIndex(level, shotBubble, shotBubble.StepInfos());
}

BubbleList FireBallBoosterBubble::GetLineIndex(Level& level, Bubble& shotBubble,
                                               const std::vector<StepInfo>& steps) {
    if (steps.size() < 2) {
        Log::Error("StepInfos == null || StepInfos.Count < 2");
        return {};
    }
    const Blast::Ray launch{steps.front().position, Rules().LastShotDir(), kRocketReach};
    return Blast::SweepRay(level, launch, level.FirstVisibleRow() - kRocketExtraRows, &shotBubble);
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

BubbleList RainbowBoosterBubble::Resolve(Level& level, Bubble&, Bubble* touchedBubble) {
    auto* touched = dynamic_cast<ColorBubble*>(touchedBubble);
    BubbleList hit = touched ? LevelUtils::GetMatches(level, *touched) : BubbleList{};
    hit.emplace_back(this);
    return hit;
}

}  // namespace Corvalis
