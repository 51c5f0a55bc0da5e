#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/bubbles/ShotPath.h"
#include "board/grid/Cell.h"
#include "foundation/singletons/MonoSingle.h"

class Line;
class ObjectPool;

namespace Corvalis {

class GameLogic;

/// Shows what the player is about to shoot: the path, sparks where it bounces, and the cells that a loaded
/// booster would reach. It also opens the helmets beside the landing cell.
class AimLine final : public MonoSingle<AimLine> {
public:
    /// The boosters follow in the order of PurchasableBoosterBubbleType.
    enum class AimLineType { Normal, Bomb, NukeBomb, HorizontalBomb, FireBall };

    /// Off, only the line and its sparks are shown.
    bool showAimBub = true;

    void Show(bool isShown);
    bool isShow() const { return isShown_; }
    void ChangeAimLine(AimLineType type);
    void DrawLine(const AimInfo& aim, Bubble& shot);

    /// The corners of the line, in the world.
    const std::vector<Vec2>& Points() const;
    /// An invisible stand-in for the shot, in the cell where it would land.
    Bubble* AimBubble() const;
    /// The cells that are marked for the loaded booster.
    const std::vector<Cell>& MarkedCells() const { return markedCells_; }

    void Describe(Description& d) override;

private:
    Line& LineInUse() const;
    void ShowWallEffects(std::span<const StepInfo> drawn, Color color);
    void SpawnWallTouchEffect(SceneObject& effect, Vec2 corner, Color color) const;
    void PlaceAimBubble(Vec2 landing);
    void OpenHelmets() const;
    std::vector<Cell> CellsReachedBy(Bubble& shot, const AimInfo& aim) const;
    void ShowIndicator(std::vector<Cell> cells);

    Ref<GameLogic> gameLogic;
    /// One for each AimLineType.
    std::array<Ref<Line>, 5> lines;
    Ref<ObjectPool> IndicatorPool;
    std::vector<Ref<SceneObject>> TouchWallEffectList, NukeBombTouchWallEffectList;

    AimLineType type_ = AimLineType::Normal;
    bool isShown_ = false;
    Ref<Bubble> aimBubble;
    std::vector<Ref<Bubble>> IndicatorBubbles;
    std::vector<Cell> markedCells_;
};

}  // namespace Corvalis
