/*
 * Scrolls the board by keeping two offsets: the one in LevelUtils, where the cells are, which
 * jumps at once, and shownHeight_, where the bubbles are drawn, which a tween brings after it.
 * PerformScroll starts a routine that turns the change of the ground row into a new offset, lets
 * FixBubblePositions hold the top row at the pivot or above, and starts the glide. Complete then
 * runs the callback and the after-scroll steps. A new scroll stops the one still running.
 */
#include "play/field/GameScroll.h"

#include "board/bubbles/Bubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/TurnPace.h"
#include "engine/data/Description.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "play/field/Bounds.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(GameScroll);

namespace {

/// A smaller move, in world units, is not worth a glide.
constexpr float kLeastGlide = 0.001f;
/// The rows that fit between the top of the view and the pivot.
constexpr int kRowsAbovePivot = 3;
/// The height of the ceiling over the top row's centre, in tile heights.
constexpr float kCeilingHeight = 0.47f;

const ScreenLayoutInfo& Layout() {
    return GameLogic::layoutInfo;
}

}  // namespace

void GameScroll::Describe(Description& d) {
    d.Field("gameLogic", gameLogic);
    d.Field("playerBubbles", playerBubbles);
    d.Field("topBound", topBound);
    d.Field("topLine", topLine);
}

void GameScroll::SetGameInfo(std::shared_ptr<Level> board) {
    level = std::move(board);
    prevLevelGround = level->GetGround();
    scrollCount = 0;
    LevelUtils::SetScrolledHeight(0);
    FixBubblePositions();
    // Makes both offsets equal, so that Glide places the new board at once instead of sliding it
    // in.
    shownHeight_ = LevelUtils::ScrolledHeight();
    Glide();
}

void GameScroll::Reset() {
    updateScrollCoroutine.Stop();
    glide_.Kill();
    isScrolling_ = endsTurn_ = false;
}

// TotalWidth times the view ratio is the width of the view; divided by the columns it gives one
// column, which sets the scale of the three rows.
float GameScroll::TopPivotPosY() const {
    const float viewColumn = Layout().TotalWidth * kViewWidthRatio / static_cast<float>(Layout().Columns);
    return Layout().ViewTop - kRowsAbovePivot * kRowPitch * viewColumn;
}

float GameScroll::GetTopRowHeight() const {
    return LevelUtils::CalculatePosition(Layout(), 0, 0).y;
}

Vec2 GameScroll::ShownPosition(Cell cell) const {
    return LevelUtils::CalculatePosition(shownHeight_, Layout(), cell.row, cell.column);
}

RoutineHandle GameScroll::PerformScroll(Action onComplete, bool dispatchEvent, int ground) {
    ++scrollCount;
    if (std::exchange(isScrolling_, true)) {
        Qel::LogError("updateScrollCoroutine != null =>  LockCount problem!!");
        updateScrollCoroutine.Stop();
        // The scroll that is cut short may have been the end of a turn.
        if (std::exchange(endsTurn_, false)) gameLogic->PerformScroll();
    }
    Qel::Log("Scroll start!!");
    endsTurn_ = dispatchEvent;
    // The ground is read at the call, so changes to the board during the frame that the routine
    // waits do not alter it.
    if (ground == kCurrentGround) ground = level->GetGround();
    return updateScrollCoroutine = StartRoutine(UpdateScrollAsync(ground, std::move(onComplete)));
}

Routine GameScroll::UpdateScrollAsync(int ground, Action onComplete) {
    co_await NextFrame();
    // Negative rows lower the board. With ShowRow 10, going from ground 12 to 9 gives -3. An old
    // ground below ShowRow - 2 counts as that: from 5 to 9 gives 9 - 8 = 1. The new ground is
    // stored in the same step for the next scroll.
    const int rows = ground - std::max(std::exchange(prevLevelGround, ground), level->ShowRow - 2);
    const float rise = static_cast<float>(rows) * Layout().TileHeight * kRowPitch;
    LevelUtils::SetScrolledHeight(LevelUtils::ScrolledHeight() + rise);

    const bool isAtPivot = FixBubblePositions();
    SpringRowsFrom(isAtPivot ? 0 : ground - level->ShowRow);
    Glide();
    // At the pivot the completion does not wait, so the glide may outlast isScrolling_; IsAtRest
    // therefore checks both.
    if (!isAtPivot) {
        Qel::LogFormat("Scroll bubble row : {}", rows);
        co_await Until([this] { return !glide_.IsRunning(); });
    }
    Complete(onComplete);
}

void GameScroll::Complete(const Action& onComplete) {
    Qel::Log("Scroll complete!!");
    // Both flags are cleared before the callback, so that it can start another scroll without
    // being taken for an overlap.
    isScrolling_ = false;
    const bool dispatchEvent = std::exchange(endsTurn_, false);
    if (onComplete) onComplete();
    if (!gameLogic->OnScrollAfterAction()) return;
    gameLogic->OnAfterScrollDone();
    if (!dispatchEvent) return;
    QelEventManager::dispatchEvent(EventId::kScrollComplete);
    // A counter that has just turned to stone may have been the last colour bubble.
    if (gameLogic->AreGoalsMet()) gameLogic->CheckGoals();
    playerBubbles->IsSpecialBubbleActive = playerBubbles->LoadedBooster() != nullptr;
}

// Moves the offset only: no pivot check, no callback and no end of turn.
void GameScroll::ReturnTo(float scrolledHeight) {
    LevelUtils::SetScrolledHeight(scrolledHeight);
    Glide();
}

bool GameScroll::FixBubblePositions() {
    // With the pivot at 5, a top row at 4 gives a sag of 1 and is lifted by 1; a top row at 6
    // gives -1 and stays, as a tall board reaches above the pivot.
    const float sag = TopPivotPosY() - GetTopRowHeight();
    if (sag < -kLeastGlide) return false;
    LevelUtils::SetScrolledHeight(LevelUtils::ScrolledHeight() + sag);
    return true;
}

void GameScroll::Glide() {
    // A shot aimed during the glide must meet the ceiling where the cells already are.
    topBound->Object().SetPosition({0, GetTopRowHeight() + Layout().TileHeight * kCeilingHeight});
    // The old tween must go first, or two would write shownHeight_. The new one starts from the
    // height now shown, so an interrupted glide goes on without a jump.
    glide_.Kill();
    const float target = LevelUtils::ScrolledHeight();
    if (std::abs(target - shownHeight_) < kLeastGlide) return Show(target);
    glide_ = Tweens::Value(this, shownHeight_, target, TurnPace::kScrollSeconds,
                           [this](float height) { Show(height); });
}

void GameScroll::Show(float scrolledHeight) {
    shownHeight_ = scrolledHeight;
    DrawTopLine();

    const auto follow = [this](Bubble* bubble) {
        // Bubbles in flight are skipped, because placing them in their cells would break off their
        // movement.
        if (!gameLogic->IsInFlight(bubble)) bubble->Object().SetPosition(ShownPosition(bubble->GetCell()));
    };
    std::ranges::for_each(level->GetBubbles(), follow);
    std::ranges::for_each(gameLogic->ScrollAfterActions(), follow);
}

void GameScroll::DrawTopLine() {
    // Uses the shown offset, whereas the collision ceiling in Glide uses the final one; the two
    // meet when the glide ends.
    topLine->SetPosition({0, ShownPosition({0, 0}).y + Layout().TileHeight * kCeilingHeight});
}

void GameScroll::SpringRowsFrom(int firstRow) {
    for (Bubble* bubble : level->GetBubbles()) {
        // Ground 12 with ShowRow 10 makes rows 2 and below spring; a negative first row takes in
        // the whole board.
        const bool isInView = bubble->Row >= firstRow;
        if (bubble->IsSpring() != isInView) bubble->SetSpring(isInView);
    }
}

}  // namespace Corvalis
