// Taking back the last shot.

#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BubbleCover.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "play/PlayScreen.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

// Seconds to wait after each cell that changes. Twenty changed cells take about 0.6 seconds, and
// unchanged cells take none.
constexpr float kPausePerCell = 0.03f;

// A bubble that is not a ColorBubble asks for the NONE burst. When the pool gives null, nothing is
// shown.
void ShowBurst(const Bubble& bubble, FxPool& fxPool) {
    const auto* color = dynamic_cast<const ColorBubble*>(&bubble);
    if (SceneObject* burst = fxPool.GetColorBubbleParticle(color ? color->Type : ColorBubbleType::NONE))
        burst->SetPosition(bubble.Position());
}

}  // namespace

bool GameLogic::SavedCell::operator==(const SavedCell& other) const {
    // Tiles are compared through Equal, not by pointer, because a saved cell and a fresh one may
    // hold separate tile objects. Two cells without a tile count as the same.
    const bool isSameTile = tile ? tile->Equal(other.tile.get()) : !other.tile;
    return isSameTile && cover == other.cover && coverState == other.coverState &&
           holdsFriend == other.holdsFriend && holdsDiamond == other.holdsDiamond;
}

GameLogic::SavedCell GameLogic::Snapshot::At(Cell cell) const {
    // The board may have more rows now than when it was saved. With 10 saved rows, row 10 reads as
    // an empty cell, so RestoreCell clears whatever stands there. The column is not checked.
    return cell.row < std::ssize(saveTiles) ? saveTiles[cell.row][cell.column] : SavedCell{};
}

GameLogic::SavedCell GameLogic::SaveCell(const Bubble* bubble) {
    // No bubble gives the same default value as a row that was not saved, so an empty place
    // compares equal to either.
    if (!bubble) return {};
    const auto* color = dynamic_cast<const ColorBubble*>(bubble);
    return {bubble->GetTileInfo(), bubble->coverType, bubble->cover ? bubble->cover->State() : 0,
            color && color->collectable, color && color->CollectType == COLLECT_TYPE::Diamond};
}

GameLogic::Tallies GameLogic::SaveTallies() const {
    return {.greatShot = shoot_cnt_for_GreatShot};
}

void GameLogic::SaveCurrentState() {
    TakeModelsCounts();
    BuildModel();
    // The list of rows starts empty and is filled below in the board's order, since At finds a
    // cell by its row and column. An earlier snapshot is replaced, so only one state can be
    // returned to.
    snapshot_ = Snapshot{{}, level->GetGround(), LevelUtils::ScrolledHeight(), SaveTallies()};
    for (const BubbleList& row : level->Tiles) {
        std::vector<SavedCell>& saved = snapshot_->saveTiles.emplace_back();
        for (const Bubble* bubble : row) saved.push_back(SaveCell(bubble));
    }
    QelEventManager::dispatchEvent(EventId::kUndoEnable);
}

void GameLogic::DropSnapshot() {
    snapshot_.reset();
    QelEventManager::dispatchEvent(EventId::kUndoDisable);
}

// False means that nothing was changed. True means that the routine has started, not that the
// board is restored yet.
bool GameLogic::Undo() {
    // What is still flying to a counter would count again after the undo.
    if (!snapshot_ || Screen().IsInputLocked() || playerBubbles->isProcessing() || !IsReadyForShot() ||
        Screen().IsCollectInProgress())
        return false;
    StartRoutine(eUndo(*snapshot_));
    return true;
}

// Takes the snapshot by value, because the routine runs over many frames and DropSnapshot resets
// the member before it ends.
Routine GameLogic::eUndo(Snapshot saved) {
    const auto ticket = work_.Begin();
    LockInput();
    playerBubbles->TakeBackShotColor();
    RestoreTallies(saved.tallies);

    if (saved.saveGroundRow != level->GetGround())
        co_await gameScroll->PerformScroll({}, false, saved.saveGroundRow);
    // The board is back on its saved ground row before the exact scroll position is set and the
    // cells are filled.
    gameScroll->ReturnTo(saved.saveScrollPos);
    for (int row = 0; row < level->Rows; ++row) {
        for (int column = 0; column < level->RowWidth(row); ++column)
            co_await RestoreCell({row, column}, saved.At({row, column}));
    }

    UpdateAvailableColors();
    playerBubbles->AnnounceLoadedBubble();
    EventManager::RaiseEvent(ClearAllBubblesEvent{});
    // From here Undo returns false until SaveCurrentState is called again.
    DropSnapshot();
    UnlockInput();
    // The shots that the undone shot gained are gone, and the shot itself stays spent.
    if (playerBubbles->NumBubblesLeft() <= 0) CheckGoals();
}

void GameLogic::RestoreTallies(const Tallies& saved) {
    isShotUndone_ = true;
    shoot_cnt_for_GreatShot = saved.greatShot;
    // Every count as the model had it before the shot, with the shot spent.
    UndoInModel();

    // The diamonds that the shot collected go back to their bubbles, from none as from any.
    int& collected = UserInfoMgr::UserInfo().collectItemCount;
    // An unchanged count returns before the event, so listeners hear only of a real change.
    if (collected == playerBubbles->LastCollectItemCount) return;
    collected = playerBubbles->LastCollectItemCount;
    QelEventManager::dispatchEvent(EventId::kOnEventItemCollected, ZEvent(kDiamondItem));
}

Routine GameLogic::RestoreCell(Cell cell, SavedCell saved) {
    Bubble* present = level->GetTile(cell);
    // Cells that the shot left alone are skipped without a burst or a pause.
    if (SaveCell(present) == saved) co_return;

    // Under none of the rules (`immediate`): an undo must not fire a booster, set off a mine or count for a
    // goal.
    if (present) {
        ShowBurst(*present, *fxPool);
        RemoveCover(*present, true);
        DestroyBubble(present, false, false, true);
    }
    if (Bubble* restored = bubbleFactory->CreateBubble(saved.tile.get())) {
        // The tile may already have brought the right cover. The state is set afterwards, as it
        // needs the cover to exist.
        if (restored->coverType != saved.cover) bubbleFactory->AddCover(*restored, saved.cover, 0);
        if (restored->cover) restored->cover->RestoreState(saved.coverState);
        if (auto* color = dynamic_cast<ColorBubble*>(restored); color && saved.holdsDiamond)
            color->SetCollectType(COLLECT_TYPE::Diamond);
        AddBubble(*restored, cell.row, cell.column, true);
        ShowBurst(*restored, *fxPool);
    }
    co_await Seconds(kPausePerCell);
}

}  // namespace Corvalis
