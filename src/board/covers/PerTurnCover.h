#pragma once

#include "board/bubbles/OncePerShot.h"
#include "board/covers/BubbleCover.h"

namespace Corvalis {

class ColorBubble;

/// A cover that acts when the board has settled after a shot.
class PerTurnCover : public BubbleCover {
public:
    /// Sits out the present turn.
    void SkipTurn() { turn_.Claim(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Passes the first settling of each turn on to OnTurn.
    virtual void OnSettled(Bubble& host);
    virtual void OnTurn(Bubble&) {}
    /// For a cover that only works on a colour bubble: its host, when that is still in play.
    static ColorBubble* LiveColorBubble(Bubble& host);

private:
    OncePerShot turn_;
};

}  // namespace Corvalis
