#include "board/covers/IceCover.h"

#include "board/bubbles/Bubble.h"
#include "engine/data/ComponentRegistry.h"

namespace Corvalis {

REGISTER_COMPONENT(IceCover);

void IceCover::OnEnable() {
    PerTurnCover::OnEnable();
    reserveRemove = false;
}

void IceCover::OnSettled(Bubble& host) {
    if (reserveRemove) host.RemoveCover(false);
}

}  // namespace Corvalis
