// Sets of bubbles that pop one after another.

#include <unordered_set>

#include <fmt/format.h>

#include "board/boosters/FireBallBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Log.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr int kMaxRings = 50;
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
    std::ranges::stable_sort(popping, std::greater{}, [](const Ref<Bubble>& bubble) { return bubble->Row; });
    StartRoutine(eRingExplodeBubbles(popping, rules.transformVoids, std::move(onComplete)));
    PerformScroll();
    return popping;
}

void GameLogic::DropAll(const BubbleList& tiles) {
    for (Bubble* bubble : tiles) {
        if (IsHanging(bubble)) DestroyBubbleFalling(*bubble);
    }
}

BubbleList GameLogic::SimulatedRingExplodeBubbles(const BubbleList& bubbles) const {
    std::unordered_set<const Bubble*> left;
    Bubble* center = IsHanging(LastShotBubble()) ? LastShotBubble() : nullptr;
    for (Bubble* bubble : bubbles) {
        if (!IsHanging(bubble)) continue;
        left.insert(bubble);
        if (!center) center = bubble;
    }

    BubbleList ordered;
    for (int ring = 0; ring < kMaxRings && !left.empty(); ++ring) {
        for (Bubble* bubble : LevelUtils::GetRing(*level, *center, ring)) {
            if (left.erase(bubble)) ordered.emplace_back(bubble);
        }
    }
    // On a very tall board a group can reach beyond the last ring.
    for (Bubble* bubble : bubbles) {
        if (left.erase(bubble)) ordered.emplace_back(bubble);
    }
    return ordered;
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
            bubbleBombSeqDelayAcc =
                std::max(bubbleBombSeqDelayAcc * TurnPace::kPopSpeedUp, TurnPace::kShortestPopDelay);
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

Routine GameLogic::NewMatchDestroy(Ref<ColorBubble> bubble) {
    const auto ticket = work_.Begin();
    LockInput();
    co_await Seconds(kNewMatchDelay);
    UnlockInput();
    if (!IsHanging(bubble)) co_return;
    const BubbleList group = LevelUtils::GetMatches(*level, *bubble);
    if (group.size() >= kMinMatch) DestroyTiles(group, kMatch);
}

}  // namespace Corvalis
