#pragma once

#include "board/bubbles/OncePerShot.h"
#include "board/covers/BubbleCover.h"

class SpriteGraphic;

namespace Corvalis {

class ColorBubble;

/// A cover that acts when the board has settled after a shot.
class PerTurnCover : public BubbleCover {
public:
    /// Sits out the present turn.
    void SkipTurn() { turn_.Claim(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Passes the first settling of each turn on to OnTurn.
    virtual void OnSettled(Bubble& host);
    virtual void OnTurn(Bubble&) {}
    static bool IsOnScreen(const Bubble& bubble);

private:
    OncePerShot turn_;
};

/// Metal: opens and closes in turn. While it is closed, its bubble neither matches nor breaks.
class BineryCover final : public PerTurnCover {
public:
    bool isOpen = true;

    void UpdateState(bool open);
    void SetParameter(int open) override;
    int State() const override { return isOpen; }
    void RestoreState(int open) override { SetParameter(open); }

private:
    void OnTurn(Bubble& host) override;
};

/// Counts down after every shot; at zero its bubble turns to stone.
class CounterCover final : public PerTurnCover {
public:
    int Counter = 4;

    void UpdateNumber();
    void SetParameter(int counter) override;
    bool Crush() override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnTurn(Bubble& host) override;
    void TurnToStone(ColorBubble& bubble);

    Ref<SpriteGraphic> digit_;
};

/// Keeps its bubble out of matches, and melts once a search for one has passed by.
class IceCover final : public PerTurnCover {
public:
    bool reserveRemove = false;

private:
    void OnEnable() override;
    void OnSettled(Bubble& host) override;
};

/// The morph: gives its bubble another colour after every shot.
class TimeChange final : public PerTurnCover {
    void OnTurn(Bubble& host) override;
};

}  // namespace Corvalis
