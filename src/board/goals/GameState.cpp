/*
 * Registers itself for three collection events and adds their amounts to the tallies. Once the
 * state is settled the handlers drop their events, until Reset clears the flag.
 */
#include "board/goals/GameState.h"

namespace Corvalis {

GameState::GameState() {
    EventManager::RegisterListener<BubblesCollectedEvent>(this);
    EventManager::RegisterListener<LeavesCollectedEvent>(this);
    EventManager::RegisterListener<BlockersCollectedEvent>(this);
    Reset();
}

void GameState::Reset() {
    Score = 0;
    CollectedLeaves = 0;
    isSettled = false;
    // The goals read these maps with at(), which throws on a missing key, so even an untouched
    // kind needs its 0.
    for (const auto color : AllKinds<ColorBubbleType>()) ExplodedBubbles[color] = 0;
    for (const auto blocker : AllKinds<BlockerBubbleType>()) CollectedBlockers[blocker] = 0;
}

void GameState::HandleEvent(BubblesCollectedEvent event) {
    if (isSettled) return;
    ExplodedBubbles[event.Type] += event.Amount;
}

void GameState::HandleEvent(LeavesCollectedEvent event) {
    if (isSettled) return;
    CollectedLeaves += event.Amount;
}

void GameState::HandleEvent(BlockersCollectedEvent event) {
    if (isSettled) return;
    CollectedBlockers[event.Type] += event.Amount;
}

}  // namespace Corvalis
