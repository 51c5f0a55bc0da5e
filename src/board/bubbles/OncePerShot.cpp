#include "board/bubbles/OncePerShot.h"

#include "board/RunningLevel.h"
#include "foundation/events/QelEventManager.h"

namespace Corvalis {

void OncePerShot::Start(Component& owner, Action onSettled) {
    shoot_cnt = -1;
    // The bus still calls a listener that an earlier one has just taken off the board.
    const auto whileOnBoard = [&owner, onSettled = std::move(onSettled)] {
        if (owner.IsActiveAndEnabled()) onSettled();
    };
    QelEventManager::addEventListener(EventId::kScrollComplete, &owner, whileOnBoard, owner.InstanceId());
}

void OncePerShot::Stop(Component& owner) {
    QelEventManager::removeEventListenerByTag(EventId::kScrollComplete, owner.InstanceId());
}

bool OncePerShot::Claim() {
    return std::exchange(shoot_cnt, Rules().totalShootCount) != Rules().totalShootCount;
}

}  // namespace Corvalis
