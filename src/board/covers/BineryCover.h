#pragma once

#include "board/covers/PerTurnCover.h"

namespace Corvalis {

/// Metal: opens and closes in turn. While it is closed, its bubble neither matches nor breaks.
class BineryCover final : public PerTurnCover {
public:
    bool isOpen = true;

    void UpdateState(bool open);
    void SetParameter(int open) override;
    int State() const override { return isOpen; }
    void RestoreState(int open) override { SetParameter(open); }

private:
    void OnTurn(Bubble& host) override;
};

}  // namespace Corvalis
