#pragma once

#include "baker/sounds/Signal.h"

namespace baker {

/// Adds the sound of a room, which lengthens every channel by its tail. Each channel hears its own walls.
void AddReverb(Channels& channels, double amount);

}  // namespace baker
