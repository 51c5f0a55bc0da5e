// Sets of bubbles that pop one after another: before the scroll, the player of the model's hits pops them.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/boosters/FireBallBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/IceCover.h"
#include "board/grid/Level.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kNewMatchDelay = 0.5f;

bool PlaysExplosion(const Bubble& bubble) {
    if (const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble))
        return blocker->Type == BlockerBubbleType::GrayBubble;
    return dynamic_cast<const ColorBubble*>(&bubble) && !TakesTheHit(bubble.coverType) &&
           bubble.coverType != CoverType::Shield;
}

}  // namespace

BubbleList GameLogic::DestroyTiles(const BubbleList& tiles, PopRules rules, Action onComplete) {
    const auto ticket = work_.Begin();
    Log::Info(fmt::format("{} bubble : {}", rules.fall ? "Fall" : "Explode", tiles.size()));
    currentExplodingBubbles = tiles;
    BubbleList popping = tiles;
    std::erase_if(popping, [](Bubble* bubble) { return dynamic_cast<FireBallBoosterBubble*>(bubble); });
    if (rules.fall) DropAll(std::exchange(popping, {}));

    popping = SimulatedRingExplodeBubbles(popping);
    if (rules.checkBooster) {
        Resolve3MatchedBoosterBubbles(LastShotBubble(), popping, ActivateType::Match3);
        Resolve3MatchedBoosterBubbles(LastShotBubble(), popping, ActivateType::Pop);
    }
    // The player pops them, hit by hit, at the model's moments: the sequences of the boosters that have just
    // gone off may start.
    NoteSetOff();
    if (onComplete) onComplete();
    PerformScroll();
    return popping;
}

BubbleList GameLogic::SimulatedRingExplodeBubbles(const BubbleList& bubbles) const {
    // The model's hits come ring by ring around the shot, in each sequence: the first of those still to come
    // at each bubble's cell places it; one that the model does not hit goes last.
    const auto firstHit = [this](const Bubble* bubble) {
        for (size_t i = 0; i < modelEvents_.size(); ++i) {
            if (modelEvents_[i].sequence > 0 && !IsPlayed(i) && modelEvents_[i].cell == bubble->GetCell())
                return i;
        }
        return modelEvents_.size();
    };
    std::vector<std::pair<size_t, Ref<Bubble>>> placed;
    for (Bubble* bubble : bubbles) {
        const bool isTaken =
            std::ranges::any_of(placed, [bubble](const auto& p) { return p.second == bubble; });
        if (IsHanging(bubble) && !isTaken) placed.emplace_back(firstHit(bubble), bubble);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<size_t, Ref<Bubble>>::first);
    BubbleList ordered;
    for (const auto& [index, bubble] : placed) ordered.push_back(bubble);
    return ordered;
}

void GameLogic::PlayHit(const TurnEvent& hit) {
    const auto index = static_cast<size_t>(&hit - modelEvents_.data());
    if (cursor_.hitsLeft == 0) return;
    // A sequence that a booster sets off waits for the scene to set the booster off, as a fireball's copy
    // that strikes it does when it lands.
    if (IsHeldBack(hit.sequence)) return cursor_.heldBack.push_back(index);
    PlayHitNow(index);
}

bool GameLogic::IsHeldBack(int sequence) {
    const auto gate = cursor_.setOffBy.find(sequence);
    if (gate == cursor_.setOffBy.end()) return false;
    if (gate->second >= drawPlayed_.size() || !drawPlayed_[gate->second]) return true;
    // Its first pop comes in the frame after the booster has gone off.
    const auto [armed, isNew] = cursor_.setOffAt.try_emplace(sequence, Clock::Frame());
    return Clock::Frame() <= armed->second;
}

void GameLogic::PlayHeldBack() {
    constexpr int64_t kLongestHold = 30;
    std::erase_if(cursor_.heldBack, [this](size_t index) {
        const TurnEvent& hit = modelEvents_[index];
        const int64_t late = PlayFrame() - DueFrame(index);
        // Where the scene never sets it off, it pops all the same.
        if (IsHeldBack(hit.sequence) && late < kLongestHold) return false;
        PlayHitNow(index);
        return true;
    });
}

void GameLogic::NoteSetOff() {
    // The sequences whose boosters have just gone off.
    for (const auto& [sequence, aim] : cursor_.setOffBy) {
        if (aim < drawPlayed_.size() && drawPlayed_[aim])
            cursor_.setOffAt.try_emplace(sequence, Clock::Frame());
    }
}

void GameLogic::PlayHitNow(size_t index) {
    const TurnEvent& hit = modelEvents_[index];
    const bool popsAtOnce = modelShot_.bought.has_value();
    MarkModelsIce(cursor_.hitsLeft == 1 ? EndOfPart(index) : index);
    // Each wait of a sequence is shorter than the one before it, which came after its last hit: the wait
    // after the last hit of all is the one that the scroll waits for.
    if (!popsAtOnce && cursor_.hasWaited.contains(hit.sequence)) SpeedUpPops();
    cursor_.hasWaited.insert(hit.sequence);
    Bubble* bubble = level->GetTile(hit.cell);
    if (IsHanging(bubble) && bubble->CanBeDestroyed(true)) ExplodeInTurn(*bubble, hit.turnsVoids);
    // A jolt's bubble that the hit queued leaves its cell for the queue.
    if (hit.what == TurnEvent::What::Queued) PlayQueued(hit);
    PlayPopsOf(index);
    // The recolours that waited for it.
    PlayRecolours();
    if (cursor_.lastHitOf[hit.sequence] == index) StartRoutine(AfterSequence(popsAtOnce));
    if (--cursor_.hitsLeft > 0) return;
    cursor_.hitsHeld.reset();
    cursor_.popsHeld.reset();
}

void GameLogic::MarkModelsIce(size_t upTo) {
    // The ice that the model's colour searches reached, such as a void chain's, melts once the turn has
    // settled.
    for (; cursor_.iceMarked < upTo; ++cursor_.iceMarked) {
        const TurnEvent& event = modelEvents_[cursor_.iceMarked];
        if (event.what != TurnEvent::What::Changed || event.cover != CoverType::Ice) continue;
        Bubble* frozen = level->GetTile(event.cell);
        if (auto* ice = frozen ? frozen->GetCover<IceCover>() : nullptr) ice->reserveRemove = true;
    }
}

void GameLogic::SpeedUpPops() {
    bubbleBombSeqDelayAcc =
        std::max(bubbleBombSeqDelayAcc * TurnPace::kPopSpeedUp, TurnPace::kShortestPopDelay);
}

Routine GameLogic::AfterSequence(bool popsAtOnce) {
    const auto ticket = work_.Begin();
    const auto exploding = explosions_.Begin();
    if (!popsAtOnce) {
        co_await Seconds(bubbleBombSeqDelayAcc);
        SpeedUpPops();
    }
    co_await RemoveFloatingBubblesCoroutine({});
    co_await Until([this] { return flying_.empty(); });
    co_await Seconds(TurnPace::kPauseAfterPops);
}

Routine GameLogic::AfterSequenceOfNothing() {
    const auto ticket = work_.Begin();
    co_await NextFrame();
    co_await AfterSequence(true);
}

void GameLogic::PlayPopped(const TurnEvent& popped) {
    // What acts once a turn pops, or takes a hit, as the settled board calls it.
    if (!IsPoppedOutside(popped)) return;
    const auto index = static_cast<size_t>(&popped - modelEvents_.data());
    // A bat that finds nowhere to take its bubble has it destroyed as its flight plays.
    const TurnEvent* before = index > 0 ? &modelEvents_[index - 1] : nullptr;
    if (before && before->what == TurnEvent::What::Flew && before->cell == popped.cell &&
        before->to == kNoCell)
        return;
    cursor_.popsDue.push_back(index);
}

std::optional<size_t> GameLogic::CauseOf(size_t pop) const {
    // Only a hit's pop sets a pop off at once; what a booster's aim or pop set off goes with its aim.
    const int cause = modelEvents_[pop].cause;
    if (cause < 0 || modelEvents_[static_cast<size_t>(cause)].sequence == 0) return std::nullopt;
    return static_cast<size_t>(cause);
}

bool GameLogic::IsPoppedOutside(const TurnEvent& event) {
    if (event.sequence > 0 || event.isOnceATurn || event.isLoose) return false;
    return event.what == TurnEvent::What::Popped || event.what == TurnEvent::What::Queued ||
           (event.isHit && event.to == kNoCell);
}

void GameLogic::PlayPopsOf(size_t hit) {
    // What the hit set off at once, in the model's order: a mine beside it, a booster's blast.
    for (size_t i = hit + 1; i < modelEvents_.size(); ++i) {
        if (CauseOf(i) != hit) {
            if (modelEvents_[i].what == TurnEvent::What::Scored) continue;
            break;
        }
        if (!IsPoppedOutside(modelEvents_[i])) continue;
        cursor_.played[i] = true;
        std::erase(cursor_.popsDue, i);
        PopNow(i);
    }
}

void GameLogic::PlayPopsDue() {
    std::vector<size_t> due;
    // What a hit that is held back sets off waits for it, and comes with it.
    std::erase_if(cursor_.popsDue, [&](size_t index) {
        const auto cause = CauseOf(index);
        if (cause &&
            (!IsPlayed(*cause) || std::ranges::find(cursor_.heldBack, *cause) != cursor_.heldBack.end()))
            return false;
        due.push_back(index);
        return true;
    });
    for (const size_t index : due) PopNow(index);
    PlayRecolours();
}

void GameLogic::PopNow(size_t index) {
    if (index < drawPlayed_.size() && drawPlayed_[index]) return;
    const TurnEvent& popped = modelEvents_[index];
    Bubble* bubble = level->GetTile(popped.cell);
    if (!IsHanging(bubble)) return;
    // A booster that the model queued for after the scroll leaves as whatever set it off plays it; a hit
    // queues a bubble whose cover waits for the scroll (`PlayQueued`).
    if (popped.what == TurnEvent::What::Queued) return PlayQueued(popped);
    // What the shot breaks by its touch breaks with the others that it touches.
    if (Bubble* shot = popped.to != kNoCell ? level->GetTile(popped.to) : nullptr; IsHanging(shot))
        ResolveTouchedBlockerBubbles(*shot);
    if (IsHanging(bubble)) DestroyBubble(bubble);
}

void GameLogic::ExplodeInTurn(Bubble& bubble, bool transformVoids) {
    if (PlaysExplosion(bubble)) {
        bubble.Explode();
        bubble.SetAni("Explode", 1);
    }
    DestroyBubble(&bubble, transformVoids);
}

Routine GameLogic::NewMatchDestroy(Ref<ColorBubble> /*bubble*/) {
    // The group that a change has made pops as the model's hits say; this only holds the turn, with the
    // input locked, for the pause before it.
    const auto ticket = work_.Begin();
    LockInput();
    co_await Seconds(kNewMatchDelay);
    UnlockInput();
}

}  // namespace Corvalis
