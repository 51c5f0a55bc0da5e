#pragma once

#include "backend/kit/KitSettings.h"

/// The only writer of the player's lives. Game code goes through CheckForFreeLives, which also keeps the
/// countdown.
class LivesSystem {
public:
    static void AddLife(const Corvalis::GameConfiguration& config = Corvalis::KitSettings());
    static void RemoveLife(const Corvalis::GameConfiguration& config = Corvalis::KitSettings());
    /// Uploads the record too.
    static void Refill(const Corvalis::GameConfiguration& config = Corvalis::KitSettings());
    /// Keeps the count from 0 to the maximum, and saves it.
    static void SetLives(int64_t lives, const Corvalis::GameConfiguration& config = Corvalis::KitSettings());
};
