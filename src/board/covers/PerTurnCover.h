#pragma once

#include "board/bubbles/OnceATurn.h"
#include "board/covers/BubbleCover.h"

namespace Corvalis {

class ColorBubble;

/// A cover that acts once a turn, where the turn model's events say that it did.
class PerTurnCover : public BubbleCover {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its act of the turn, on the bubble that it covers.
    virtual void OnSettled(Bubble& host) { OnTurn(host); }
    virtual void OnTurn(Bubble&) {}
    /// For a cover that only works on a colour bubble: its host, when that is still in play.
    static ColorBubble* LiveColorBubble(Bubble& host);
};

}  // namespace Corvalis
