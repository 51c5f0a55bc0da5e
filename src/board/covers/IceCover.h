#pragma once

#include "board/covers/PerTurnCover.h"

namespace Corvalis {

/// Keeps its bubble out of matches, and melts once a search for one has passed by, as the turn model
/// melts it when the turn has settled.
class IceCover final : public PerTurnCover {
public:
    /// A search has passed it in this turn, as the turn model marked it.
    bool reserveRemove = false;

private:
    void OnEnable() override;
    void OnSettled(Bubble& host) override;
};

}  // namespace Corvalis
