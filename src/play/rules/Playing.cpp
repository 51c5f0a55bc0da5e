// The player of the model's turn: the events that the model said the last shot set off, each shown at its
// moment. Nothing here decides a rule; it only shows what the list says.

#include <algorithm>
#include <cmath>

#include "backend/records/UserInfoMgr.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Clock.h"
#include "play/PlayScreen.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kScoreTextSeconds = 0.5f;
constexpr float kBonusTextSeconds = 1.2f;

int64_t FrameOf(const TurnEvent& event) {
    return std::lround(event.at / Clock::kStep);
}

}  // namespace

void GameLogic::StartPlaying() {
    StopPlaying();
    EventCursor& cursor = cursor_;
    cursor.next = 0;
    cursor.played.assign(modelEvents_.size(), false);
    cursor.byMoment.resize(modelEvents_.size());
    for (size_t i = 0; i < modelEvents_.size(); ++i) cursor.byMoment[i] = i;
    std::ranges::stable_sort(cursor.byMoment, {}, [this](size_t i) { return FrameOf(modelEvents_[i]); });
    cursor.startFrame = Clock::Frame();
    const auto verdict = std::ranges::find_if(modelEvents_, [](const TurnEvent& event) {
        return event.what == TurnEvent::What::Won || event.what == TurnEvent::What::Lost || event.isOnceATurn;
    });
    cursor.verdict = static_cast<size_t>(verdict - modelEvents_.begin());
    // The verdict waits for every score of the turn before it.
    if (std::ranges::any_of(modelEvents_.begin(), verdict,
                            [](const TurnEvent& event) { return event.what == TurnEvent::What::Scored; }))
        cursor.scoresOwed = OweScore();
    cursor.routine = StartRoutine(PlayModelEvents());
}

void GameLogic::StopPlaying() {
    cursor_.routine.Stop();
    cursor_.scoresOwed.reset();
}

float GameLogic::SincePlayStart() const {
    return static_cast<float>(Clock::Frame() - cursor_.startFrame) * Clock::kStep;
}

bool GameLogic::IsPlayed(size_t event) const {
    return event < cursor_.played.size() && cursor_.played[event];
}

std::optional<TurnEvent> GameLogic::TakeEvent(const std::function<bool(const TurnEvent&)>& belongs) {
    for (size_t i = 0; i < modelEvents_.size() && i < cursor_.played.size(); ++i) {
        if (cursor_.played[i] || !belongs(modelEvents_[i])) continue;
        cursor_.played[i] = true;
        return modelEvents_[i];
    }
    return std::nullopt;
}

bool GameLogic::IsPlayedByMoment(size_t index) const {
    // The board that falls at a win is scored by each bubble's bonus pop, whenever that comes.
    return !(index > cursor_.verdict && modelEvents_[index].what == TurnEvent::What::Scored &&
             model_.IsWon());
}

Routine GameLogic::PlayModelEvents() {
    EventCursor& cursor = cursor_;
    for (;;) {
        const int64_t now = Clock::Frame() - cursor.startFrame;
        while (cursor.next < cursor.byMoment.size() &&
               FrameOf(modelEvents_[cursor.byMoment[cursor.next]]) <= now) {
            const size_t index = cursor.byMoment[cursor.next++];
            if (cursor.played[index] || !IsPlayedByMoment(index)) continue;
            cursor.played[index] = true;
            PlayEvent(modelEvents_[index]);
        }
        const bool isOwing =
            std::ranges::any_of(cursor.byMoment.begin() + static_cast<ptrdiff_t>(cursor.next),
                                cursor.byMoment.end(), [&cursor, this](size_t index) {
                                    return index < cursor.verdict && !cursor.played[index] &&
                                           modelEvents_[index].what == TurnEvent::What::Scored;
                                });
        if (!isOwing) cursor.scoresOwed.reset();
        if (cursor.next >= cursor.byMoment.size()) co_return;
        co_await NextFrame();
    }
}

void GameLogic::PlayEvent(const TurnEvent& event) {
    switch (event.what) {
        case TurnEvent::What::Scored: return PlayScored(event);
        case TurnEvent::What::Landed: return PlayLanded(event);
        case TurnEvent::What::Burst: return PlayBurst(event);
        case TurnEvent::What::Swallowed: return PlaySwallowed(event);
        case TurnEvent::What::ShotsGained: return PlayShotsGained(event);
        default:
            // What the scene's own routines still show.
            return;
    }
}

Vec2 GameLogic::ScorePosition(const TurnEvent& scored) const {
    Vec2 position = LevelUtils::CalculatePosition(layoutInfo, scored.cell.row, scored.cell.column);
    // A fall is scored where it lands, at the launcher.
    const bool fell = std::ranges::any_of(modelEvents_, [&scored](const TurnEvent& event) {
        return event.what == TurnEvent::What::Fell && event.cell == scored.cell && event.at <= scored.at;
    });
    if (fell) position.y = LauncherHeight();
    return position;
}

void GameLogic::PlayScored(const TurnEvent& scored) {
    if (isShotUndone_ || scored.amount == 0) return;
    OnBubbleExploded(false, ScorePosition(scored));
    AddScore(scored.amount, ScorePosition(scored), kScoreTextSeconds);
}

void GameLogic::PlayBonus(Cell cell, Vec2 position) {
    if (cell != kNoCell) {
        const auto bonus = TakeEvent([this, cell](const TurnEvent& event) {
            return event.what == TurnEvent::What::Scored && event.cell == cell && model_.IsWon() &&
                   &event - modelEvents_.data() > static_cast<ptrdiff_t>(cursor_.verdict);
        });
        if (bonus) AddScore(bonus->amount, position, kBonusTextSeconds);
        return;
    }
    // A shot left, fired at the close: its bonus is in the final score, which the shown score never passes.
    const int bonus = std::min(UserInfoMgr::SrvInfo().gameConfig.BonusScore, FinalScore() - GameState.Score);
    if (bonus > 0) AddScore(bonus, position, kBonusTextSeconds);
}

}  // namespace Corvalis
