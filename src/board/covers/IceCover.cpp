#include "board/covers/IceCover.h"

#include "board/RunningLevel.h"
#include "board/bubbles/Bubble.h"
#include "engine/data/ComponentRegistry.h"

namespace Corvalis {

REGISTER_COMPONENT(IceCover);

void IceCover::OnEnable() {
    PerTurnCover::OnEnable();
    reserveRemove = false;
}

void IceCover::OnSettled(Bubble& host) {
    // It melts where the turn model melted it, once the turn has settled: a search passed it in the turn.
    const auto melted = Rules().PlayNoted(
        TurnEvent::What::Peeled, host.GetCell(),
        [](const TurnEvent& event) { return event.isOnceATurn && event.cover == CoverType::Ice; });
    if (melted) host.RemoveCover(false);
}

}  // namespace Corvalis
