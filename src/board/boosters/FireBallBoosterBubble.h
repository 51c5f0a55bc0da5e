#pragma once

#include <optional>

#include "board/boosters/Blast.h"
#include "board/boosters/PurchasableBoosterBubble.h"

namespace Corvalis {

/// The rocket: destroys what lies near the straight line on which it was launched, and flies on.
class FireBallBoosterBubble final : public PurchasableBoosterBubble {
public:
    /// The straight line on which the shot was launched, bounces ignored; none for a path of fewer than two
    /// steps.
    static std::optional<Blast::Ray> LaunchLine(const std::vector<StepInfo>& steps);
    /// Flies on the way it was going, through everything.
    void GoStraight(float seconds, Action onComplete);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;

private:
    void OnMissed(Wall wall) override;
    float TrailOverrun() const override;
};

}  // namespace Corvalis
