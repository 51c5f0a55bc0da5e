#include "play/field/Bounds.h"

#include "board/bubbles/Bubble.h"
#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(TopBound);
REGISTER_COMPONENT(TopScreenBound);
REGISTER_COMPONENT(BottomScreenBound);

void BottomScreenBound::OnTrigger(Collider& other) {
    // A falling bubble has been counted and scored already, and removes itself.
    Bubble* bubble = other.Object().GetComponentInParent<Bubble>();
    if (bubble && !bubble->IsFalling() && !bubble->IsOnGrid()) GameLogic::Inst->DestroyBubble(bubble);
}

}  // namespace Corvalis
