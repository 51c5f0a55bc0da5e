// The spine of a turn: from the shot, through its landing, to the scroll that ends it.

#include <algorithm>
#include <limits>

#include "backend/kit/KitSettings.h"
#include "board/BubbleFactory.h"
#include "board/boosters/FireBallBoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/OnceATurn.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Log.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/aim/BubCollision.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

// Carries a shot from aim to rest. BeginTurn opens the turn, and the handlers for a hit, the top
// row and a miss go through NoteStop, which locks the input and enters the Resolving phase. A shot
// that lands is resolved in the model first, then placed on the board, and ResolveShot plays out
// the result. The scroll waits until nothing is resolving, and OnScrollComplete closes the phase.
std::optional<AimInfo> GameLogic::MakeTrajectory(Vec2 direction) {
    const Bubble* shot = playerBubbles->CurrentBubble();
    if (!shot && !playerBubbles->SecondaryBubble()) return std::nullopt;

    // With only a secondary bubble, shot is null; the cast then gives null too and the path is
    // traced as for an ordinary bubble.
    const bool isFireBall = dynamic_cast<const FireBallBoosterBubble*>(shot) != nullptr;
    BubCollision collision(*level, BubCollision::Init(layoutInfo.TileWidth / 2));
    if (isFireBall) collision.maxBounces = 0;
    AimInfo aim = collision.trajectory(playerBubbles->PrimaryPosInUI(), direction);
    if (isFireBall) aim.trajectoryInfo.back().collideWorldBounds = Wall::FireBallEnd;
    aim.crossedEmpties = collision.CrossedEmpties();

    dbgStepCount = collision.StepCount();
    return aim;
}

bool GameLogic::IsReadyForShot() const {
    // Goals that are met while judging hold back the next shot even before IsDecided turns true.
    const bool isAboutToWin = IsJudging() && AreGoalsMet();
    return IsTurnOver() && !IsDecided() && !isAboutToWin && !work_.Any() && !scrollRequest_.IsRunning() &&
           !gameScroll->isScroll() && scrollAfterActionBubble.empty();
}

void GameLogic::BeginTurn(bool isBoosterShot, const AimInfo& aim) {
    phase_ = Phase::Flying;
    // Kept for the landing: IsFreeForShot counts the cells of these bubbles as free, and
    // ShootBubbleAttach notes them as burst.
    EmptyBubbles = aim.crossedEmpties;
    landedCell_.reset();
    currentExplodingBubbles.clear();
    popBubbleCount = fallBubbleCount = 0;
    shotsGained_ = shotsBought_ = 0;
    ++totalShootCount;
    if (!isBoosterShot) ++normalShootCount;
    Qel::LogFormat("@@@@ Shoot @@@@ {}", normalShootCount);
}

void GameLogic::NoteStop(Bubble& shot, Bubble* touched) {
    const auto* colorShot = dynamic_cast<const ColorBubble*>(&shot);
    lastShotBubbleColorType = colorShot ? colorShot->Type : ColorBubbleType::NONE;
    lastTouchedBubble = touched;
    // True after a miss as well, since OnShotMissed also passes null.
    didBubbleCollideWithTop = touched == nullptr;
    isShotUndone_ = false;
    phase_ = Phase::Resolving;
    // Given back by OnScrollComplete.
    LockInput();
}

void GameLogic::HandleMatches(Bubble& shot, Bubble& touched) {
    NoteStop(shot, &touched);
    Cell cell = LevelUtils::CalculateRawCol(layoutInfo, shot.Position());
    // A row above the board offers no cell, so the shot is destroyed instead of attached. The
    // scroll must still be requested, because the lock taken in NoteStop waits for it.
    if (cell.row < 0) {
        Qel::LogErrorFormat("rowCol.row < 0 {}", cell.row);
        DestroyBubble(&shot);
        playerBubbles->OnSpecialBubbleShot();
        PerformScroll();
        return;
    }
    if (!IsFreeForShot(cell)) cell = NearestFreeCell(shot.Position());
    ShootBubbleAttach(shot, cell.row, cell.column, true);
}

void GameLogic::HandleTopRowMatches(Bubble& shot) {
    shot.ForceStop();
    NoteStop(shot, nullptr);
    const Cell cell = NearestFreeCell(shot.Position());
    ShootBubbleAttach(shot, cell.row, cell.column, true);
}

void GameLogic::OnShotMissed(Bubble& shot) {
    NoteStop(shot, nullptr);
    ResolveInModel(shot);
    if (auto* booster = dynamic_cast<PurchasableBoosterBubble*>(&shot))
        playerBubbles->ClearPurchasableBoosterBubble(booster);
    PerformScroll();
}

bool GameLogic::IsFreeForShot(Cell cell) const {
    const Bubble* tenant = level->GetTile(cell);
    return !tenant || Holds(EmptyBubbles, tenant);
}

Cell GameLogic::NearestFreeCell(Vec2 position) const {
    Cell nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (int row = 0; row <= level->GetGround(); ++row) {
        for (int column = 0; column < level->RowWidth(row); ++column) {
            const float distance =
                glm::distance(position, LevelUtils::CalculatePosition(layoutInfo, row, column));
            // An equal distance passes this test, so a tie goes to the cell scanned later: if
            // columns 3 and 4 of a row are both free and equally near, column 4 wins.
            if (distance > shortest || !IsFreeForShot({row, column})) continue;
            nearest = {row, column};
            shortest = distance;
        }
    }
    return nearest;
}

void GameLogic::ShootBubbleAttach(Bubble& shot, int row, int column, bool setPos) {
    // At 0 the combo window is open: the first bubble to explode raises both combos in
    // OnBubbleExploded, and the ones after it only add to the count.
    thisTurnMatchCount = 0;
    burstCells_.clear();
    for (const Bubble* empty : EmptyBubbles) {
        if (IsHanging(empty)) burstCells_.push_back(empty->GetCell());
    }
    // The player of the model's turn bursts the shells as it starts, before the shot takes its cell.
    landedCell_ = row >= 0 && level->IsValidTile(row, column) ? Cell{row, column} : shot.GetCell();
    // IsFreeForShot relies on EmptyBubbles while the cell is chosen, and the loop above reads it
    // for the burst cells, so the list is cleared only after both.
    ResolveInModel(shot);
    EmptyBubbles.clear();
    AddBubble(shot, row, column, setPos);
    StartRoutine(ResolveShot(&shot));
}

void GameLogic::AddBubble(Bubble& bubble, int row, int column, bool setPos) {
    const std::string line = fmt::format("Add bubble : {}  {}", row, column);
    if (row < 0 || !level->IsValidTile(row, column)) return Log::Error(line);
    Log::Info(line);

    while (row >= level->Rows) level->AddBottomRow();
    // The tile is overwritten without a look at its tenant, so the caller must have chosen a cell
    // that is free for the shot.
    level->Tiles[row][column] = &bubble;
    bubble.Row = row;
    bubble.Column = column;
    if (setPos) bubble.PlaceAt(LevelUtils::CalculatePosition(layoutInfo, row, column));
}

Routine GameLogic::ResolveShot(Ref<Bubble> shot) {
    // Held until this routine ends, so that work_.Any() keeps IsReadyForShot false through the
    // pause and everything awaited below.
    const auto ticket = work_.Begin();
    // Asked for up front, but ScrollWhenAtRest holds the scroll back until the resolving is over.
    PerformScroll();
    co_await Seconds(TurnPace::kPauseBeforeResolving);
    StartRoutine(CloseComboWindow());
    bubbleBombSeqDelayAcc = KitSettings().BubbleBombSequenceDelay;
    SoundPlayer::PlaySoundFx(Sound::kGameShot);
    co_await RunPostShootingLogic(shot);
}

Routine GameLogic::CloseComboWindow() {
    LockInput();
    co_await Seconds(TurnPace::kComboWindow);
    UnlockInput();
    // Any value but 0 shuts the window. If nothing exploded in time, later pops raise no combo
    // this turn; if five did, the count drops from 5 to 1 and the combo still rises only once.
    thisTurnMatchCount = 1;
}

void GameLogic::PerformScroll() {
    // Requests merge: while one is waiting, a second starts no other routine, so both are served
    // by one scroll.
    if (!scrollRequest_.IsRunning()) scrollRequest_ = StartRoutine(ScrollWhenAtRest());
}

Routine GameLogic::ScrollWhenAtRest() {
    for (;;) {
        co_await NextFrame();
        if (!IsResolving() && !gameScroll->isScroll()) break;
    }
    gameScroll->PerformScroll(
        [this] {
            OnTurnScrolled();
            CheckGoals();
        },
        true);
}

void GameLogic::OnScrollComplete() {
    if (!level) return;
    UpdateAvailableColors();
    AnnounceGreatShot();
    playerBubbles->CheckAvailableColors_();
    // Pairs the unlock with the lock from NoteStop. A scroll that completes in another phase must
    // not release a lock that belongs to something else.
    if (phase_ == Phase::Resolving) {
        phase_ = Phase::Over;
        UnlockInput();
    }
    // What acts once a turn does as the model's turn says, in its order.
    OnceATurn::PlayTurn(modelEvents_, drawPlayed_, *level);
}

void GameLogic::PlayFell(const TurnEvent& fell) {
    // Compares addresses, so fell must refer to the element inside modelEvents_; a copy would
    // never match.
    if (&fell == ShotDroppedByBombs()) return;
    Bubble* bubble =
        level->IsValidTile(fell.cell.row, fell.cell.column) ? level->GetTile(fell.cell) : nullptr;
    if (IsHanging(bubble)) DestroyBubbleFalling(*bubble, fell);
}

void GameLogic::DropAll(const BubbleList& tiles) {
    for (Bubble* bubble : tiles) {
        if (!IsHanging(bubble)) continue;
        const Cell cell = bubble->GetCell();
        const auto fell = TakeEvent([cell](const TurnEvent& event) {
            return (event.what == TurnEvent::What::Fell || event.what == TurnEvent::What::Popped) &&
                   !event.isLoose && event.cell == cell;
        });
        // A bubble for which the model has no fall or pop left stays where it hangs.
        if (!fell) continue;
        DestroyBubbleFalling(*bubble, *fell);
        // What pops in place scores there as it pops, where the model scored it (no shot being left).
        if (fell->what != TurnEvent::What::Popped) continue;
        // Only a score placed after the verdict is taken: with cursor_.verdict at 12, event 12 is
        // passed over and event 13 accepted. The index comes from the event's address, so it too
        // relies on elements of modelEvents_ itself.
        const auto scored = TakeEvent([this, cell](const TurnEvent& event) {
            return event.what == TurnEvent::What::Scored && event.cell == cell &&
                   &event - modelEvents_.data() > static_cast<ptrdiff_t>(cursor_.verdict);
        });
        if (scored) PlayScored(*scored);
    }
}

const TurnEvent* GameLogic::ShotDroppedByBombs() const {
    // The shot that falls when the islands next do has set off what acts after the scroll first.
    for (const TurnEvent& event : modelEvents_) {
        // Whichever comes first decides: a fall at landedCell_ followed by Queued returns the
        // fall, while Queued followed by the fall returns null. With landedCell_ unset no fall
        // matches.
        if (event.what == TurnEvent::What::Queued) return nullptr;
        if (event.what == TurnEvent::What::Fell && !event.isLoose && event.cell == landedCell_) return &event;
    }
    return nullptr;
}

TurnEvent GameLogic::FallOf(Cell cell) const {
    const auto fell = std::ranges::find_if(modelEvents_, [cell](const TurnEvent& event) {
        return event.what == TurnEvent::What::Fell && !event.isLoose && event.cell == cell;
    });
    // Where the model has no such fall, the caller still gets a Fell event that carries just the
    // cell.
    return fell != modelEvents_.end() ? *fell : TurnEvent{TurnEvent::What::Fell, cell};
}

void GameLogic::UpdateAvailableColors() {
    bubbleFactory->PostLevelInitialize(*level);
}

}  // namespace Corvalis
