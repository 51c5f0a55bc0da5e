#pragma once

#include "board/covers/PerTurnCover.h"

namespace Corvalis {

/// The morph: gives its bubble another colour after every shot.
class TimeChange final : public PerTurnCover {
    void OnTurn(Bubble& host) override;
};

}  // namespace Corvalis
