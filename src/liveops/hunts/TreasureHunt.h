#pragma once

#include <optional>

#include "engine/core/Clock.h"

/// The treasure hunt in the player's record. A chest is placed a few levels ahead of a win; reaching it
/// places a key further on, and reaching that within three hours opens the chest.
namespace TreasureHunt {

// These two save the record.

void PlaceChest(int wonLevel);
void PlaceKey(int wonLevel);
/// A chest opens only once. Nothing is saved.
void MarkOpened();

/// Nothing while no key is placed.
std::optional<DateTime> KeyDeadline();
/// Makes way for a new hunt, and saves, three hours after the key was placed, or a day after it when the
/// chest was opened. True when it did.
bool EndIfOver();

/// The levels whose buttons on the map show the chest and the key, 0 for none, for a player who stands on
/// `currentLevel`. A key whose time has run out shows nothing, even before EndIfOver has ended its hunt.
struct Marks {
    int chest = 0;
    int key = 0;
};
Marks MarksOnMap(int currentLevel);

}  // namespace TreasureHunt
