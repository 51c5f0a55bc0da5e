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

/// Every tally has been set anew, by an undo or by the rules at the end of a turn: what shows a count shows
/// it again.
struct TalliesRestoredEvent {
    const GameState* state;
    /// The friends freed.
    int collectables;
    /// An undo put them back as they were before the shot; otherwise they are the turn's own.
    bool isUndo = true;
};

}  // namespace Corvalis
