#pragma once

#include <memory>
#include <vector>

#include "board/grid/ScreenLayoutInfo.h"
#include "foundation/singletons/MonoSingle.h"

class Camera;
class ObjectPool;

namespace Corvalis {

class Backdrop;
class BubbleFactory;
class BubblePool;
class FxPool;
class GameLogic;
class GameScroll;
class Level;
class PlayerBubbles;
class PlayScreen;
class Shooter;
class SpineCharacter;
struct LevelInfo;

/// The world half of the game scene. It lays a level out, and fits the camera and the stage to the window.
///
/// The view is always as wide as the grid, and its top edge stays at one height, so a taller window only
/// moves the launcher down: no cell moves when the window is resized.
class Playfield final : public MonoSingle<Playfield> {
public:
    /// A window that is no taller than this many widths counts as wide.
    static constexpr float kWidestRatio = 1.75f;

    /// The window's height over its width, but never below kWidestRatio.
    static float HeightWidthRatio();
    /// Half the width of a column of the running level, in pixels.
    static float BallRadius();

    /// Joins play to its screen, and fills the pools.
    void Open(PlayScreen& screen);
    /// Builds the level's board, and readies the rules, the scroll and the launcher for it.
    void CreateLevel(std::shared_ptr<LevelInfo> info);
    /// Takes everything off the field, for a restart.
    void Clear();

    /// The camera's way down from the top of the board to the launcher.
    float IntroSeconds() const;
    /// From 0, at the top of the board, to 1.
    void SetIntroProgress(float progress);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    ScreenLayoutInfo LayoutFor(const Level& level) const;
    void FillBoard(const LevelInfo& info);
    std::vector<ObjectPool*> Pools() const;
    void InitializeObjectPools();
    /// Calls every object back into its pool; with `init`, the pools are emptied too.
    void ResetObjectPools(bool init);
    float ViewHeight() const;
    void FitToView();

    Ref<GameLogic> gameLogic;
    Ref<GameScroll> gameScroll;
    Ref<PlayerBubbles> playerBubbles;
    Ref<Shooter> shooter;
    Ref<BubbleFactory> bubbleFactory;
    Ref<BubblePool> bubblePool;
    Ref<FxPool> fxPool;
    Ref<Backdrop> backdrop;
    Ref<SpineCharacter> character;
    Ref<Camera> camera;
    /// Carries the camera, which shakes inside it.
    Ref<SceneObject> cameraRig;
    /// Covers the view at rest, in canvas units. The walls, the launcher and the landscape are anchored in
    /// it.
    Ref<SceneObject> stage;

    float viewWidth_ = 0;
    /// How far above its place of rest the camera starts.
    float introHeight_ = 0;
    float introProgress_ = 1;
};

}  // namespace Corvalis
