#pragma once

#include "board/covers/PerTurnCover.h"

class SpriteGraphic;

namespace Corvalis {

/// Counts down after every shot; at zero its bubble turns to stone.
class CounterCover final : public PerTurnCover {
public:
    int Counter = 4;

    void UpdateNumber();
    void SetParameter(int counter) override;
    bool Crush() override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnTurn(Bubble& host) override;
    void TurnToStone(ColorBubble& bubble);

    Ref<SpriteGraphic> digit_;
};

}  // namespace Corvalis
