// The player of the model's turn: the events that the model said the last shot set off, each shown at its
// moment. Nothing here decides a rule; it only shows what the list says.

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/records/UserInfoMgr.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/TurnPace.h"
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
    cursor.played.assign(modelEvents_.size(), false);
    cursor.shownLoose.assign(modelEvents_.size(), false);
    cursor.waiting.clear();
    cursor.partOf.assign(modelEvents_.size(), 0);
    cursor.parts.assign(1, {});
    cursor.parts.front().shift = 0;
    cursor.actsStarted = 0;
    // Each scroll starts a part of the list, timed from the moment at which the scene's scroll ends.
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        if (modelEvents_[i].what == TurnEvent::What::Scrolled) cursor.parts.push_back({.scrolled = i});
        cursor.partOf[i] = cursor.parts.size() - 1;
        cursor.parts.back().byMoment.push_back(i);
    }
    for (EventCursor::Part& part : cursor.parts)
        std::ranges::stable_sort(part.byMoment, {}, [this](size_t i) { return FrameOf(modelEvents_[i]); });
    cursor.startFrame = Clock::Frame();
    StartRecolours();
    const auto verdict = std::ranges::find_if(modelEvents_, [](const TurnEvent& event) {
        return event.what == TurnEvent::What::Won || event.what == TurnEvent::What::Lost || event.isOnceATurn;
    });
    cursor.verdict = static_cast<size_t>(verdict - modelEvents_.begin());
    // The hits of the sequences of pops, in every part: those of a part hold the turn, once it has come due,
    // until the last of them.
    cursor.hitsLeft = 0;
    cursor.iceMarked = 0;
    cursor.lastHitOf.clear();
    cursor.setOffBy.clear();
    cursor.setOffAt.clear();
    cursor.heldBack.clear();
    cursor.hasWaited.clear();
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        const TurnEvent& hit = modelEvents_[i];
        if (hit.sequence == 0) continue;
        ++cursor.parts[cursor.partOf[i]].hits;
        if (!cursor.lastHitOf.contains(hit.sequence)) {
            // A booster that aimed at its first cell set it off.
            for (size_t aim = i; aim-- > 0;) {
                if (modelEvents_[aim].what != TurnEvent::What::Aimed || modelEvents_[aim].to != hit.cell)
                    continue;
                cursor.setOffBy[hit.sequence] = aim;
                break;
            }
        }
        cursor.lastHitOf[hit.sequence] = i;
    }
    HoldHits(cursor.parts.front().hits);
    // The verdict waits for every score of the turn before it.
    if (std::ranges::any_of(modelEvents_.begin(), verdict,
                            [](const TurnEvent& event) { return event.what == TurnEvent::What::Scored; }))
        cursor.scoresOwed = OweScore();
    cursor.routine = StartRoutine(PlayModelEvents());
}

void GameLogic::HoldHits(int hits) {
    if (hits == 0) return;
    cursor_.hitsLeft += hits;
    if (!cursor_.hitsHeld) cursor_.hitsHeld = work_.Begin();
    if (!cursor_.popsHeld) cursor_.popsHeld = explosions_.Begin();
}

size_t GameLogic::EndOfPart(size_t event) const {
    const size_t next = cursor_.partOf[event] + 1;
    return next < cursor_.parts.size() ? cursor_.parts[next].scrolled : modelEvents_.size();
}

void GameLogic::StopPlaying() {
    cursor_.routine.Stop();
    cursor_.chaining.Stop();
    cursor_.scoresOwed.reset();
    cursor_.hitsLeft = 0;
    cursor_.hitsHeld.reset();
    cursor_.popsHeld.reset();
    cursor_.fallsOwed.reset();
    cursor_.waiting.clear();
    cursor_.popsDue.clear();
}

int64_t GameLogic::PlayFrame() const {
    return Clock::Frame() - cursor_.startFrame;
}

float GameLogic::SincePlayStart() const {
    return static_cast<float>(PlayFrame()) * Clock::kStep;
}

bool GameLogic::IsPlayed(size_t event) const {
    return event < cursor_.played.size() && cursor_.played[event];
}

int64_t GameLogic::DueFrame(size_t event) const {
    const std::optional<int64_t>& shift = cursor_.parts[cursor_.partOf[event]].shift;
    return shift ? FrameOf(modelEvents_[event]) + *shift : std::numeric_limits<int64_t>::max();
}

void GameLogic::PlayFromScroll(size_t scroll) {
    EventCursor& cursor = cursor_;
    if (!cursor.routine.IsRunning()) return;
    // What follows each of those scrolls is timed from now, whenever the model expected it.
    bool isAny = false;
    for (size_t part = 1; part < cursor.parts.size() && part <= scroll; ++part) {
        if (cursor.parts[part].shift) continue;
        cursor.parts[part].shift = PlayFrame() - FrameOf(modelEvents_[cursor.parts[part].scrolled]);
        HoldHits(cursor.parts[part].hits);
        isAny = true;
    }
    if (isAny) PlayDue();
}

void GameLogic::OnTurnScrolled() {
    PlayFromScroll(1);
}

void GameLogic::OnAfterScrollAct() {
    PlayFromScroll(static_cast<size_t>(++cursor_.actsStarted));
}

void GameLogic::OnAfterScrollDone() {
    PlayFromScroll(std::numeric_limits<size_t>::max());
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
    // The board that goes at a win goes as the level is won (it falls, freeing its friends, and a cloud pops
    // where it hangs), and each bubble's bonus pop scores it, whenever those come.
    const TurnEvent::What what = modelEvents_[index].what;
    const bool isClosing = what == TurnEvent::What::Scored || what == TurnEvent::What::Fell ||
                           what == TurnEvent::What::Freed || what == TurnEvent::What::Popped;
    return !(index > cursor_.verdict && isClosing && model_.IsWon());
}

bool GameLogic::IsLooseDue(int64_t by) const {
    for (size_t i = 0; i < modelEvents_.size() && i < cursor_.played.size(); ++i) {
        if (modelEvents_[i].isLoose && !cursor_.played[i] && DueFrame(i) <= by) return true;
    }
    return !cursor_.waiting.empty();
}

bool GameLogic::PlayDue() {
    EventCursor& cursor = cursor_;
    const int64_t now = PlayFrame();
    // The hits held back for the boosters that set their sequences off, once those have gone off.
    PlayHeldBack();
    for (EventCursor::Part& part : cursor.parts) {
        if (!part.shift) break;
        while (part.next < part.byMoment.size() && DueFrame(part.byMoment[part.next]) <= now) {
            const size_t index = part.byMoment[part.next++];
            if (cursor.played[index] || !IsPlayedByMoment(index)) continue;
            cursor.played[index] = true;
            const TurnEvent& event = modelEvents_[index];
            // A bubble that still flies to the cell that it comes loose from drops once it hangs there.
            if (event.isLoose) {
                if (!PlayLoose(event)) cursor.waiting.push_back(index);
                continue;
            }
            PlayEvent(event);
        }
    }
    std::erase_if(cursor.waiting, [this](size_t index) { return PlayLoose(modelEvents_[index]); });

    // What is about to come loose shows it first. The scores before the verdict are owed until they are
    // shown, and the islands that the model let go by now hold the turn until they have fallen.
    const int64_t soon = now + TurnPace::Frames(TurnPace::kPauseBeforeFall);
    bool isScoreOwed = false, isFallOwed = !cursor.waiting.empty();
    bool isLeft = !cursor.waiting.empty() || !cursor.heldBack.empty();
    for (size_t i = 0; i < modelEvents_.size(); ++i) {
        if (cursor.played[i]) continue;
        const TurnEvent& event = modelEvents_[i];
        const bool isDue = cursor.parts[cursor.partOf[i]].shift.has_value();
        isLeft = isLeft || !isDue || IsPlayedByMoment(i);
        if (event.what == TurnEvent::What::Scored && i < cursor.verdict) isScoreOwed = true;
        if (!event.isLoose || !isDue) continue;
        isFallOwed = true;
        if (!cursor.shownLoose[i] && DueFrame(i) <= soon) {
            cursor.shownLoose[i] = true;
            ShowLoose(event);
        }
    }
    HoldVoidChains();
    if (!isScoreOwed) cursor.scoresOwed.reset();
    if (!isFallOwed) {
        cursor.fallsOwed.reset();
    } else if (!cursor.fallsOwed) {
        cursor.fallsOwed = work_.Begin();
    }
    return isLeft;
}

Routine GameLogic::PlayModelEvents() {
    for (;;) {
        const bool isLeft = PlayDue() || !cursor_.popsDue.empty();
        // The pops that come due outside a sequence show at the end of the frame, once what the scene's own
        // routines set going in it has gone, such as the boosters that the shot touched.
        if (!cursor_.popsDue.empty()) {
            co_await EndOfFrame();
            PlayPopsDue();
        }
        if (!isLeft) co_return;
        co_await NextFrame();
    }
}

void GameLogic::PlayEvent(const TurnEvent& event) {
    // A hit in a sequence of pops is played as a hit, whatever it did: the bubble's own rules then peel,
    // split or queue it where the model did.
    if (event.sequence > 0) return PlayHit(event);
    // So is a hit outside a sequence, such as a fireball's copy strikes with: a pop, or what a cover or a
    // half of two colours takes in the bubble's place.
    if (event.isHit && event.to == kNoCell) return PlayPopped(event);
    switch (event.what) {
        case TurnEvent::What::Scored: return PlayScored(event);
        case TurnEvent::What::Landed: return PlayLanded(event);
        case TurnEvent::What::Burst: return PlayBurst(event);
        case TurnEvent::What::Swallowed: return PlaySwallowed(event);
        case TurnEvent::What::ShotsGained: return PlayShotsGained(event);
        case TurnEvent::What::Fell: return PlayFell(event);
        case TurnEvent::What::Peeled: return PlayPeeled(event);
        case TurnEvent::What::Changed: return PlayChanged(event);
        case TurnEvent::What::Popped: return PlayPopped(event);
        case TurnEvent::What::Queued: return PlayPopped(event);
        case TurnEvent::What::Freed: return PlayFreed(event);
        case TurnEvent::What::Collected: return PlayCollected(event);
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
