#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace Corvalis {

enum class HintPlace { Top, Middle, Bottom };

/// A small box with a tutorial's words. `onClosed` runs whether its button or the back key closes it.
void ShowTutorialHint(Lifetime owner, std::string term, HintPlace place, Action onClosed = {});

}  // namespace Corvalis
