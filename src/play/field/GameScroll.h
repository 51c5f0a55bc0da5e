#pragma once

#include <memory>

#include "board/grid/Cell.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class GameLogic;
class Level;
class PlayerBubbles;
class TopBound;

/// Keeps the lowest row of the board in view. A scroll moves the cells at once; the bubbles glide after them.
class GameScroll final : public MonoSingle<GameScroll> {
public:
    static constexpr int kCurrentGround = -1;

    /// Takes a new board, and hangs it in its place.
    void SetGameInfo(std::shared_ptr<Level> board);
    /// Drops the running scroll.
    void Reset();

    /// Follows the ground row; then runs `onComplete` and the after-scroll queue. With
    /// `dispatchEvent`, and nothing left in that queue, it raises "ScrollComplete".
    RoutineHandle PerformScroll(Action onComplete, bool dispatchEvent, int ground = kCurrentGround);
    void Scroll() { PerformScroll({}, false); }
    /// Goes to an offset that the board had before.
    void ReturnTo(float scrolledHeight);

    bool isScroll() const { return isScrolling_; }
    /// Whether every bubble has reached its cell.
    bool IsAtRest() const { return !isScrolling_ && !glide_.IsRunning(); }
    int ScrollCount() const { return scrollCount; }
    /// The top row never hangs lower than this.
    float TopPivotPosY() const;
    /// The world y of row 0, once any glide has ended.
    float GetTopRowHeight() const;
    /// Where a bubble of that cell is at this moment of the glide.
    Vec2 ShownPosition(Cell cell) const;

    void Describe(Description& d) override;

private:
    Routine UpdateScrollAsync(int ground, Action onComplete);
    void Complete(const Action& onComplete);
    /// Lifts a board that hangs too low up to the pivot, and tells whether it did.
    bool FixBubblePositions();
    void Glide();
    void Show(float scrolledHeight);
    void DrawTopLine();
    void SpringRowsFrom(int firstRow);

    Ref<GameLogic> gameLogic;
    Ref<PlayerBubbles> playerBubbles;
    Ref<TopBound> topBound;
    /// The picture of the ceiling, which glides with the bubbles.
    Ref<SceneObject> topLine;

    std::shared_ptr<Level> level;
    int prevLevelGround = 0;
    int scrollCount = 0;
    RoutineHandle updateScrollCoroutine;
    bool isScrolling_ = false;
    bool endsTurn_ = false;
    Tween glide_;
    /// The offset at which the bubbles are, on their way to that of the cells.
    float shownHeight_ = 0;
};

}  // namespace Corvalis
