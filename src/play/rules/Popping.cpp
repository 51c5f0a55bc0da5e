// Sets of bubbles that pop one after another: before the scroll, the player of the model's hits pops them.

#include <algorithm>
#include <cmath>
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
    if (ArePopsPlayed()) {
        // Before the scroll the player pops them, hit by hit, at the model's moments.
        NoteSetOff();
        if (onComplete) onComplete();
    } else {
        std::ranges::stable_sort(popping, std::greater{},
                                 [](const Ref<Bubble>& bubble) { return bubble->Row; });
        StartRoutine(eRingExplodeBubbles(popping, rules.transformVoids, std::move(onComplete)));
    }
    PerformScroll();
    return popping;
}

void GameLogic::DropAll(const BubbleList& tiles) {
    for (Bubble* bubble : tiles) {
        if (IsHanging(bubble)) DestroyBubbleFalling(*bubble);
    }
}

BubbleList GameLogic::SimulatedRingExplodeBubbles(const BubbleList& bubbles) const {
    // The model's hits come ring by ring around the shot, in each sequence: the first of those still to come
    // at each bubble's cell places it; one that the model does not hit goes last.
    const size_t from = ArePopsPlayed() ? 0 : cursor_.scrolled;
    const auto firstHit = [this, from](const Bubble* bubble) {
        for (size_t i = from; i < modelEvents_.size(); ++i) {
            if (modelEvents_[i].sequence > 0 && modelEvents_[i].cell == bubble->GetCell()) return i;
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
    // After the scroll, the effects that wait for it pop what they set off themselves.
    if (index >= cursor_.scrolled || cursor_.hitsLeft == 0) {
        // Save a jolt's bubble, which leaves for the queue as the model queued it.
        if (hit.what == TurnEvent::What::Queued) PlayQueued(hit);
        return;
    }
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
    MarkModelsIce(cursor_.hitsLeft == 1 ? cursor_.scrolled : index);
    // Each wait of a sequence is shorter than the one before it, which came after its last hit: the wait
    // after the last hit of all is the one that the scroll waits for.
    if (!popsAtOnce && cursor_.hasWaited.contains(hit.sequence)) SpeedUpPops();
    cursor_.hasWaited.insert(hit.sequence);
    Bubble* bubble = level->GetTile(hit.cell);
    if (IsHanging(bubble) && bubble->CanBeDestroyed(true)) ExplodeInTurn(*bubble, hit.turnsVoids);
    if (hit.what == TurnEvent::What::Queued) PlayQueued(hit);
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

Routine GameLogic::eRingExplodeBubbles(BubbleList bubbles, bool transformVoids, Action onComplete) {
    const auto ticket = work_.Begin();
    if (!bubbles.empty()) {
        const auto exploding = explosions_.Begin();
        const bool popsAtOnce = totalShootCount > 0 && !playerBubbles->LastShotColor();
        co_await NextFrame();
        for (const Ref<Bubble>& bubble : bubbles) {
            if (!IsHanging(bubble) || !bubble->CanBeDestroyed(true)) continue;
            ExplodeInTurn(*bubble, transformVoids);
            if (popsAtOnce) continue;
            co_await Seconds(bubbleBombSeqDelayAcc);
            SpeedUpPops();
        }
        co_await RemoveFloatingBubblesCoroutine({});
        co_await Until([this] { return flying_.empty(); });
        co_await Seconds(TurnPace::kPauseAfterPops);
        if (shouldChainVoids) co_await ChainVoids();
    }
    if (onComplete) onComplete();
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
