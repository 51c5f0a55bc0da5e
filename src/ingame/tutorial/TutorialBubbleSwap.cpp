/*
 * Points the overlay at the launcher until a shoot bubble is set, then hides it, announces the end
 * and destroys itself.
 */
#include "ingame/tutorial/TutorialBubbleSwap.h"

#include "engine/data/Description.h"
#include "foundation/events/QelEventManager.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/launcher/PlayerBubbles.h"

namespace Corvalis {

REGISTER_COMPONENT(TutorialBubbleSwap);

namespace {
constexpr Vec2 kHoleScale{3};
}

void TutorialBubbleSwap::Begin() {
    QelEventManager::addOneShotListener(EventId::kOnSetShootBubble, this, [this] { OnSwapped(); });
    TutorialUnmaskMgr::SetTarget(PlayerBubbles::Inst->centerPos(), true, kHoleScale, 0);
}

void TutorialBubbleSwap::OnSwapped() {
    TutorialUnmaskMgr::Show(false);
    // The event carries this component, by which TutorialScript tells it from a popup, so it has
    // to go out before the object is destroyed.
    QelEventManager::dispatchEvent(EventId::kPopupDestroy, ZEvent(this));
    Object().Destroy();
}

}  // namespace Corvalis
