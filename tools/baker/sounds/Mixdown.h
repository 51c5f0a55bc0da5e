#pragma once

#include "baker/sounds/Recipe.h"
#include "baker/sounds/Signal.h"

namespace baker {

/// Plays a recipe into a finished clip: at its loudness, short of full scale, and either starting and ending
/// in silence or running seamlessly from its end into its start.
Channels MixDown(const Recipe& recipe);

}  // namespace baker
