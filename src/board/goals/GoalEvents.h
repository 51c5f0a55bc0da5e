#pragma once

#include "board/Kinds.h"

// What leaves the board, as the typed event bus tells it to the goal bookkeeping and the goal widgets.

namespace Corvalis {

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

}  // namespace Corvalis
