// The turn model of the running level: it resolves each shot once, as it lands, and its counts and verdict
// are those that the level shows, judges and stores.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "board/boosters/Blast.h"
#include "board/boosters/FireBallBoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/GoalEvents.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

ScoreRules ScoresOfConfig() {
    const auto& config = UserInfoMgr::SrvInfo().gameConfig;
    return {config.DefaultBubbleScore, config.DropScore, config.BonusScore};
}

}  // namespace

TurnTallies GameLogic::RunningTallies() const {
    TurnTallies tallies;
    tallies.score = GameState.Score;
    tallies.scoreCombo = scoreCombo;
    tallies.fireballCombo = fireballCombo;
    for (const auto& [type, count] : GameState.ExplodedBubbles)
        tallies.colors.at(static_cast<size_t>(type)) = count;
    tallies.anyColorGone = !ColorBubDestroyCount.empty();
    for (const auto& [type, count] : GameState.CollectedBlockers) {
        if (type != BlockerBubbleType::None) tallies.blockers.at(static_cast<size_t>(type)) = count;
    }
    tallies.leaves = GameState.CollectedLeaves;
    tallies.friends = CollectableCount;
    tallies.shotsLeft = playerBubbles->NumBubblesLeft();
    tallies.totalShots = totalShootCount;
    tallies.popCount = popBubbleCount;
    tallies.fallCount = fallBubbleCount;
    tallies.turnMatchCount = thisTurnMatchCount;
    return tallies;
}

PaceRules GameLogic::RunningPace() const {
    // The kit's first wait between pops, and where the rows hang above the launcher.
    PaceRules pace;
    pace.popDelay = KitSettings().BubbleBombSequenceDelay;
    const float topRow = LevelUtils::CalculatePosition(layoutInfo, 0, 0).y;
    pace.topRowHeight = topRow - LauncherHeight();
    pace.rowHeight = topRow - LevelUtils::CalculatePosition(layoutInfo, 1, 0).y;
    return pace;
}

TurnModel GameLogic::ModelOfBoard() const {
    TurnModel model = TurnModel::FromBoard(*level, *levelInfo, RunningTallies(), ScoresOfConfig());
    const ColorBubble* primary = playerBubbles->PrimaryBubble();
    const ColorBubble* secondary = playerBubbles->SecondaryBubble();
    model.launcher = {primary ? primary->Type : ColorBubbleType::NONE,
                      secondary ? secondary->Type : ColorBubbleType::NONE};
    model.pace = RunningPace();
    return model;
}

void GameLogic::BuildModel() {
    model_ = ModelOfBoard();
    modelBeforeShot_ = model_;
    StopPlaying();
    modelEvents_.clear();
    drawPlayed_.clear();
    isModelTurn_ = isModelDue_ = false;
    spendsFireballGauge_ = false;
}

std::vector<Cell> GameLogic::NearAim(Cell landing, Vec2 aimed) const {
    std::vector<std::pair<float, Cell>> around;
    for (const Cell cell : landing.Neighbours()) {
        if (cell.row < 0 || !level->IsValidTile(cell.row, cell.column)) continue;
        const Bubble* there = level->GetTile(cell);
        const Vec2 position =
            there ? there->Position() : LevelUtils::CalculatePosition(layoutInfo, cell.row, cell.column);
        const Vec2 apart = position - aimed;
        around.emplace_back(glm::dot(apart, apart), cell);
    }
    std::ranges::stable_sort(around, {}, &std::pair<float, Cell>::first);
    std::vector<Cell> cells;
    for (const auto& [distance, cell] : around) cells.push_back(cell);
    return cells;
}

void GameLogic::DescribeBoughtShot(const Bubble& shot, TurnShot& turn) const {
    // Where the aim line ended, for the horizontal bomb: the cells around the landing, nearest it first.
    if (const std::optional<Vec2> aimed = AimLineEnd()) turn.nearAim = NearAim(turn.landing, *aimed);
    // The fireball's straight launch line: the bubbles near it.
    if (const std::optional<Blast::Ray> launch = FireBallBoosterBubble::LaunchLine(shot.StepInfos())) {
        for (int row = 0; row < level->Rows; ++row) {
            for (const Bubble* bubble : Blast::Row(*level, row)) {
                if (bubble != &shot && Blast::Reaches(*launch, bubble->Position()))
                    turn.line.push_back(bubble->GetCell());
            }
        }
    }
}

void GameLogic::ResolveInModel(const Bubble& shot) {
    if (!modelBeforeShot_) return;
    // A shot that flew off the board lands nowhere and bursts nothing.
    TurnShot turn{.landing = landedCell_.value_or(kNoCell)};
    if (landedCell_) turn.shells = burstCells_;
    if (landedCell_ && lastTouchedBubble) turn.touched = lastTouchedBubble->GetCell();
    // A shot that comes to rest in a shell bursts it too.
    if (model_.Has(turn.landing) && model_.At(turn.landing).Is(BlockerBubbleType::Empty) &&
        std::ranges::find(turn.shells, turn.landing) == turn.shells.end())
        turn.shells.push_back(turn.landing);
    const auto* bought = dynamic_cast<const PurchasableBoosterBubble*>(&shot);
    const auto* color = dynamic_cast<const ColorBubble*>(&shot);
    if (bought) {
        turn.bought = bought->Type;
        turn.spendsGauge = std::exchange(spendsFireballGauge_, false);
        if (landedCell_) DescribeBoughtShot(*bought, turn);
    } else if (color) {
        turn.color = color->Type;
    } else {
        return;
    }
    modelShot_ = turn;
    modelEvents_ = model_.Resolve(turn);
    drawPlayed_.assign(modelEvents_.size(), false);
    isModelTurn_ = false;
    isModelDue_ = true;
    StartPlaying();
}

std::optional<TurnEvent> GameLogic::PlayDrawn(TurnEvent::What what, Cell cell,
                                              const std::function<bool(const TurnEvent&)>& fits) {
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (drawPlayed_[i] || !event.isChance || event.what != what || event.cell != cell) continue;
        if (fits && !fits(event)) continue;
        drawPlayed_[i] = true;
        return event;
    }
    return std::nullopt;
}

std::optional<TurnEvent> GameLogic::PlayNextDrawn(const std::function<bool(const TurnEvent&)>& belongs,
                                                  const std::function<bool(const TurnEvent&)>& fits) {
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (drawPlayed_[i] || !event.isChance || !belongs(event)) continue;
        if (!fits(event)) return std::nullopt;
        drawPlayed_[i] = true;
        return event;
    }
    return std::nullopt;
}

bool GameLogic::IsEveryDrawPlayed() const {
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        if (modelEvents_[i].isChance && !modelEvents_[i].isOnceATurn && !drawPlayed_[i]) return false;
    }
    return true;
}

void GameLogic::TakeModelsCounts() {
    if (!std::exchange(isModelDue_, false)) return;
    // Every count is the model's. Where the scene drew for itself what the model drew, its board shows
    // something else, and the developer log says so.
    isModelTurn_ = IsEveryDrawPlayed();
    if (!isModelTurn_)
        Log::Info(fmt::format("Turn {}: the scene drew for itself what the model drew", totalShootCount));
    // Where the scene's own rule code counted otherwise, the developer log says so.
    const TurnTallies counted = RunningTallies();
    const TurnTallies& modelled = model_.Tallies();
    if (counted.colors != modelled.colors || counted.blockers != modelled.blockers ||
        counted.leaves != modelled.leaves || counted.friends != modelled.friends ||
        counted.shotsLeft != modelled.shotsLeft)
        Log::Info(fmt::format(
            "Turn {}: the scene counted {} leaves, {} friends and {} shots left; the model {}, {}, {}",
            totalShootCount, counted.leaves, counted.friends, counted.shotsLeft, modelled.leaves,
            modelled.friends, modelled.shotsLeft));
    // Shots bought while the turn played out, its input free again, are no part of the turn that the model
    // resolved at the landing: they are the player's all the same, and a win fires them for its bonus.
    shotsBought_ = std::max(
        playerBubbles->NumBubblesLeft() - (modelBeforeShot_->Tallies().shotsLeft - 1) - shotsGained_, 0);
    if (shotsBought_ > 0 && model_.IsWon() && model_.Tallies().shotsLeft == 0) ForgoPopsInPlaceAtWin();
    model_.Tallies().shotsLeft += shotsBought_;
    WriteTallies(model_.Tallies(), false);
    playerBubbles->SetShotsLeft(model_.Tallies().shotsLeft);
    const auto won = std::ranges::find(modelEvents_, TurnEvent::What::Won, &TurnEvent::what);
    if (won == modelEvents_.end()) return SetScore(model_.Tallies().score);
    // The tallies of a win count the board that falls after it: the closing that the scene plays counts for
    // nothing more, and its score climbs from the verdict's with each bonus.
    GameState.isSettled = true;
    SetScore(won->amount);
}

void GameLogic::ForgoPopsInPlaceAtWin() {
    // The model won with no shot left, so what pops in place as the board falls scored as a pop; the shots
    // bought since close the level with fireworks, and then such a pop earns nothing, as at any win.
    const auto won = std::ranges::find(modelEvents_, TurnEvent::What::Won, &TurnEvent::what);
    std::vector<Cell> inPlace;
    for (auto event = won; event != modelEvents_.end(); ++event) {
        if (event->what == TurnEvent::What::Popped) inPlace.push_back(event->cell);
    }
    // The events keep their places, which the walk's cursor counts by: their scores only come to nothing.
    for (auto event = won; event != modelEvents_.end(); ++event) {
        if (event->what != TurnEvent::What::Scored ||
            std::ranges::find(inPlace, event->cell) == inPlace.end())
            continue;
        model_.Tallies().score -= std::exchange(event->amount, 0);
    }
}

int GameLogic::FinalScore() const {
    return model_.Tallies().score +
           (model_.IsWon() ? model_.Tallies().shotsLeft * ScoresOfConfig().bonus : 0);
}

void GameLogic::WriteTallies(const TurnTallies& tallies, bool isUndo) {
    // Every kind has its entry, none included.
    for (const ColorBubbleType type : AllKinds<ColorBubbleType>())
        GameState.ExplodedBubbles[type] = tallies.ColorsGone(type);
    ColorBubDestroyCount.clear();
    if (tallies.anyColorGone) {
        for (int type = 0; type < ColorBubbleTypeUtill::SingleColorCount; ++type)
            ColorBubDestroyCount.push_back(tallies.ColorsGone(static_cast<ColorBubbleType>(type)));
    }
    for (const BlockerBubbleType type : AllKinds<BlockerBubbleType>())
        GameState.CollectedBlockers[type] = type == BlockerBubbleType::None ? 0 : tallies.BlockersGone(type);
    GameState.CollectedLeaves = tallies.leaves;
    CollectableCount = tallies.friends;
    scoreCombo = tallies.scoreCombo;
    // The combo that the launcher's check ended in the model ends on screen too.
    const bool endsFireballCombo = !isUndo && fireballCombo > 0 && tallies.fireballCombo == 0;
    fireballCombo = tallies.fireballCombo;
    if (endsFireballCombo) ResetfireballCombo();
    popBubbleCount = tallies.popCount;
    fallBubbleCount = tallies.fallCount;
    // As the model has scheduled the turn: what the launcher's check at the next shot will find.
    thisTurnMatchCount = tallies.turnMatchCount;
    EventManager::RaiseEvent(TalliesRestoredEvent{&GameState, CollectableCount, isUndo});
}

void GameLogic::UndoInModel() {
    TakeModelsCounts();
    // The shots that the shot gained go with it; those bought since stay.
    const int gained =
        isModelTurn_ ? model_.Tallies().shotsLeft - shotsBought_ - (modelBeforeShot_->Tallies().shotsLeft - 1)
                     : shotsGained_;
    model_ = model_.Undone(*modelBeforeShot_);
    StopPlaying();
    modelEvents_.clear();
    drawPlayed_.clear();
    isModelTurn_ = isModelDue_ = false;
    shotsGained_ = shotsBought_ = 0;
    WriteTallies(model_.Tallies(), true);
    SetScore(model_.Tallies().score);
    if (gained != 0) playerBubbles->AddBubble(-gained);
}

}  // namespace Corvalis
