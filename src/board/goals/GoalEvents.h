#pragma once

#include "board/Kinds.h"

// What leaves the board, as the typed event bus tells it to the goal bookkeeping and the goal widgets.

namespace Corvalis {

class GameState;

struct BubblesCollectedEvent {
    ColorBubbleType Type;
    int Amount;
};

struct BlockersCollectedEvent {
    BlockerBubbleType Type;
    int Amount;
};

struct CollectablesCollectedEvent {
    int Amount;
};

struct LeavesCollectedEvent {
    int Amount;
};

/// A colour bubble has gone or come: count them again.
struct ClearAllBubblesEvent {};

/// An undo has put every tally back as it was before the shot: what shows a count shows it again.
struct TalliesRestoredEvent {
    const GameState* state;
    /// The friends freed.
    int collectables;
};

}  // namespace Corvalis
