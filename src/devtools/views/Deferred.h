#pragma once

#include <vector>

#include "engine/core/Signal.h"

/// Game code that the views ask for. It runs once they are drawn, since it may destroy what they are showing.
using Deferred = std::vector<Action>;
