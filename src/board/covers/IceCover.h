#pragma once

#include "board/covers/PerTurnCover.h"

namespace Corvalis {

/// Keeps its bubble out of matches, and melts once a search for one has passed by.
class IceCover final : public PerTurnCover {
public:
    bool reserveRemove = false;

private:
    void OnEnable() override;
    void OnSettled(Bubble& host) override;
};

}  // namespace Corvalis
