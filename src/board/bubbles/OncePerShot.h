#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Corvalis {

/// Lets a piece of the board act when the board has settled after a shot, and only once for each shot,
/// however often it settles.
class OncePerShot {
public:
    /// Calls `onSettled` whenever the board settles, until Stop. What an earlier use remembered is forgotten.
    void Start(Component& owner, Action onSettled);
    void Stop(Component& owner);
    /// True the first time that it is asked after a shot.
    bool Claim();

private:
    int shoot_cnt = -1;
};

}  // namespace Corvalis
