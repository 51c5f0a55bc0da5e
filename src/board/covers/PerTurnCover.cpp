/*
 * Ties a cover to the once-a-turn callback while it is enabled, and hands its host to OnSettled,
 * which leads on to OnTurn by default.
 */
#include "board/covers/PerTurnCover.h"

#include "board/bubbles/ColorBubble.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

void PerTurnCover::OnEnable() {
    BubbleCover::OnEnable();
    OnceATurn::Start(*this, [this] {
        if (Bubble* host = Host()) OnSettled(*host);
    });
}

void PerTurnCover::OnDisable() {
    OnceATurn::Stop(*this);
}

ColorBubble* PerTurnCover::LiveColorBubble(Bubble& host) {
    auto* bubble = dynamic_cast<ColorBubble*>(&host);
    if (!bubble) Qel::LogError("cBub == null");
    // Null for a host that has left play, and for one of another type.
    return host.IsLive() ? bubble : nullptr;
}

}  // namespace Corvalis
