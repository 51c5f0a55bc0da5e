#pragma once

#include "board/bubbles/Bubble.h"

namespace Corvalis {

class Level;

/// A booster that the player spends. It is shot like any bubble, and on landing lists what it destroys.
class PurchasableBoosterBubble : public Bubble {
public:
    PurchasableBoosterBubbleType Type{};

    /// `shotBubble` is the landed booster. The list may name a bubble more than once.
    virtual BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) = 0;

    /// It is never part of a saved board.
    TilePtr GetTileInfo() const override;
    void Describe(Description& d) override;

protected:
    void OnMissed(Wall wall) override;
};

/// Destroys the two rings around it.
class BombBoosterBubble final : public PurchasableBoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

/// Destroys the colour group of every colour bubble beside it.
class NukeBombBoosterBubble final : public PurchasableBoosterBubble {
public:
    /// What it would destroy from where `shotBubble` is. Asking changes nothing.
    BubbleList ExplodeList(Level& level, Bubble& shotBubble);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

/// Destroys the row of the bubble that it was aimed at.
class HorizontalBombBoosterBubble final : public PurchasableBoosterBubble {
public:
    /// The neighbour nearest to the end of the aim line, or else the shot itself.
    static Bubble& BombTarget(const Level& level, Bubble& shotBubble);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

/// The rocket: destroys what lies near the straight line on which it was launched, and flies on.
class FireBallBoosterBubble final : public PurchasableBoosterBubble {
public:
    static BubbleList GetLineIndex(Level& level, Bubble& shotBubble);
    static BubbleList GetLineIndex(Level& level, Bubble& shotBubble, const std::vector<StepInfo>& steps);
    /// Flies on the way it was going, through everything.
    void GoStraight(float seconds, Action onComplete);
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;

private:
    void OnMissed(Wall wall) override;
    float TrailOverrun() const override;
};

/// Destroys the colour group of the bubble that it hits.
class RainbowBoosterBubble final : public PurchasableBoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble& shotBubble, Bubble* touchedBubble) override;
};

}  // namespace Corvalis
