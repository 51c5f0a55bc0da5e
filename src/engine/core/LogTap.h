#pragma once

#include "engine/core/Log.h"

namespace Log {

/// Lets `tap` read along, wherever the lines go, until the engine ends. It may be called on any thread.
void SetTap(Sink tap);

}  // namespace Log
