#include "play/aim/AimLine.h"

#include "board/boosters/FireBallBoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/HelmatCover.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
#include "engine/data/Description.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/pools/ObjectPool.h"
#include "play/field/GameScroll.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(AimLine);

namespace {

/// Far enough to leave any screen.
constexpr float kFireBallLineLength = 100;
/// The direction in which the rocket is drawn.
constexpr float kFireBallHeading = 45;
/// How far inside the wall its sparks are, in world units.
constexpr float kSparkInset = 0.075f;
/// The dots are paler than their bubble, to stand out against a dark sky.
constexpr float kDotPaleness = 0.3f;

bool IsBounce(const StepInfo& step) {
    return !step.bubbleCollision &&
           (step.collideWorldBounds == Wall::Left || step.collideWorldBounds == Wall::Right);
}

void StopSparks(std::span<const Ref<SceneObject>> effects) {
    for (SceneObject* effect : effects) effect->SetActive(false);
}

}  // namespace

void AimLine::Describe(Description& d) {
    d.Field("showAimBub", showAimBub);
    d.Field("gameLogic", gameLogic);
    d.Field("lines", lines);
    d.Field("IndicatorPool", IndicatorPool);
    d.Field("TouchWallEffectList", TouchWallEffectList);
    d.Field("NukeBombTouchWallEffectList", NukeBombTouchWallEffectList);
}

// type_ is the index into lines, so the array must keep the order of the enum: NukeBomb takes the
// line at index 2.
Line& AimLine::LineInUse() const {
    return *lines.at(static_cast<size_t>(type_));
}

const std::vector<Vec2>& AimLine::Points() const {
    return LineInUse().points;
}

Bubble* AimLine::AimBubble() const {
    return aimBubble;
}

void AimLine::Show(bool isShown) {
    isShown_ = isShown;
    QelEventManager::dispatchEvent(EventId::kShowAimLine, ZEvent(isShown));
    if (isShown) return;
    LineInUse().points.clear();
    ShowIndicator({});
    StopSparks(TouchWallEffectList);
    StopSparks(NukeBombTouchWallEffectList);
}

// The old line is emptied before type_ changes, because LineInUse cannot reach it afterwards and
// its points would remain.
void AimLine::ChangeAimLine(AimLineType type) {
    LineInUse().points.clear();
    type_ = type;
}

void AimLine::DrawLine(const AimInfo& aim, Bubble& shot) {
    if (!isShown_) return;
    Line& line = LineInUse();
    line.points.clear();
    // The dots follow the ball's centre, so that they stay under the finger and pass whatever the ball
    // passes.
    const std::span drawn(aim.trajectoryInfo.data(), aim.DrawCount());
    // At a bounce, drawPosition lies on the wall's edge, so position gives the ball's centre
    // instead. At a bubble or the ceiling it is position that has been moved, to the middle of the
    // landing cell, and drawPosition still holds the point of contact.
    for (const StepInfo& step : drawn)
        line.points.push_back(IsBounce(step) ? step.position : step.drawPosition);

    const auto* colorShot = dynamic_cast<ColorBubble*>(&shot);
    const Color color = colorShot ? ColorBubble::TypeColor(colorShot->Type) : kWhite;
    if (colorShot) line.color = Lerp(color, kWhite, kDotPaleness);
    ShowWallEffects(drawn, color);

    if (dynamic_cast<FireBallBoosterBubble*>(&shot)) {
        // An aim straight up is 90 degrees, which turns the sprite by 45. The last point is then
        // moved far out along the heading, so a path of two points becomes one straight ray.
        const Vec2 heading = Direction(aim.trajectoryInfo.back().angle * kRadiansToDegrees);
        shot.spriteTransform->SetRotation(AngleOf(heading) - kFireBallHeading);
        line.points.back() = line.points.front() + heading * kFireBallLineLength;
    }
    // The helmets must stay as they were aimed at until the last shot has had its effect.
    if (!showAimBub || !gameLogic->IsTurnOver()) return;
    PlaceAimBubble(aim.trajectoryInfo.back().position);
    OpenHelmets();
    ShowIndicator(CellsReachedBy(shot, aim));
}

void AimLine::ShowWallEffects(std::span<const StepInfo> drawn, Color color) {
    const std::span effects(type_ == AimLineType::NukeBomb ? NukeBombTouchWallEffectList
                                                           : TouchWallEffectList);
    // The first step is the start and the last is the end, so 5 drawn steps give 3 corners, at
    // indices 1 to 3. Raising the size to 2 before subtracting keeps the unsigned result from
    // wrapping on a shorter path.
    const size_t corners = std::min(std::max<size_t>(drawn.size(), 2) - 2, effects.size());
    for (size_t i = 0; i < corners; ++i) SpawnWallTouchEffect(*effects[i], drawn[i + 1].drawPosition, color);
    StopSparks(effects.subspan(corners));
}

void AimLine::SpawnWallTouchEffect(SceneObject& effect, Vec2 corner, Color color) const {
    // The inset takes the sign of x, which moves the sparks towards x = 0 from either wall: 2.5
    // becomes 2.425, and -2.5 becomes -2.425.
    effect.SetPosition(corner - Vec2{std::copysign(kSparkInset, corner.x), 0});
    effect.SetActive(true);
    for (ParticleEmitter* emitter : effect.GetComponentsInChildren<ParticleEmitter>()) emitter->color = color;
}

void AimLine::PlaceAimBubble(Vec2 landing) {
    if (!aimBubble) {
        aimBubble = IndicatorPool->GetObject()->GetComponent<Bubble>();
        aimBubble->Object().SetActive(false);
    }
    const Cell cell = LevelUtils::CalculateRawCol(GameLogic::layoutInfo, landing);
    aimBubble->Object().SetPosition(landing);
    aimBubble->Row = cell.row;
    aimBubble->Column = cell.column;
}

void AimLine::OpenHelmets() const {
    const BubbleList neighbours = LevelUtils::GetNeighbours(*gameLogic->level, aimBubble);
    for (HelmatCover* helmet : HelmatCover::AllHellmet()) {
        helmet->isAim = Holds(neighbours, helmet->Host());
        // isAim is refreshed for every helmet, but UpdateState runs only where the helmet has to
        // open or close, not again for each small move of the aim.
        if (helmet->isAim != helmet->isOpen) helmet->UpdateState(helmet->isAim);
    }
}

std::vector<Cell> AimLine::CellsReachedBy(Bubble& shot, const AimInfo& aim) const {
    // What the turn model would aim the booster at, on the board as it stands: the preview is the shot's.
    const auto* booster = dynamic_cast<const PurchasableBoosterBubble*>(&shot);
    // An empty result also matters: ShowIndicator then removes the markers left by the booster
    // aimed before.
    if (!booster || RuleOf(booster->Type).flies) return {};
    std::vector<Cell> cells = gameLogic->PreviewAim(booster->Type, aimBubble->GetCell(), aim);
    std::ranges::sort(cells);
    return cells;
}

void AimLine::ShowIndicator(std::vector<Cell> cells) {
    markedCells_ = std::move(cells);
    // Markers are reused from one aim to the next. Going from 5 cells to 3 returns the last two,
    // and going back to 5 takes two from the pool.
    for (; IndicatorBubbles.size() > markedCells_.size(); IndicatorBubbles.pop_back())
        IndicatorPool->ReturnObject(&IndicatorBubbles.back()->Object());
    while (IndicatorBubbles.size() < markedCells_.size()) {
        IndicatorBubbles.emplace_back(IndicatorPool->GetObject()->GetComponent<Bubble>());
        IndicatorBubbles.back()->SetColliderEnabled(false);
    }
    for (size_t i = 0; i < markedCells_.size(); ++i)
        IndicatorBubbles[i]->PlaceAt(GameScroll::Inst->ShownPosition(markedCells_[i]));
}

}  // namespace Corvalis
