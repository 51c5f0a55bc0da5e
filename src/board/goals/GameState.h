#pragma once

#include <map>

#include "board/goals/GoalEvents.h"
#include "foundation/events/EventManager.h"

namespace Corvalis {

/// The score of the running level, and the tallies that its goals are judged by. It keeps the tallies from
/// the events of the typed bus.
class GameState final : public IEventListener<BubblesCollectedEvent>,
                        public IEventListener<LeavesCollectedEvent>,
                        public IEventListener<BlockersCollectedEvent> {
public:
    int Score = 0;
    std::map<ColorBubbleType, int> ExplodedBubbles;
    std::map<BlockerBubbleType, int> CollectedBlockers;
    int CollectedLeaves = 0;
    /// The tallies are final, as the rules have counted the whole level: what the closing of a win still
    /// plays counts for nothing more.
    bool isSettled = false;

    GameState();

    /// Every number back to 0, with an entry for each kind.
    void Reset();

    void HandleEvent(BubblesCollectedEvent event) override;
    void HandleEvent(LeavesCollectedEvent event) override;
    void HandleEvent(BlockersCollectedEvent event) override;
};

}  // namespace Corvalis
