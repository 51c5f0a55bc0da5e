/*
 * Moves an object to its target plus an offset in the late update; without a target it stays put.
 */
#include "board/effects/Follow.h"

#include "engine/data/Description.h"

namespace Corvalis {

REGISTER_COMPONENT(Follow);

void Follow::Describe(Description& d) {
    d.Field("target", target);
    d.Field("offset", offset);
}

void Follow::OnLateUpdate() {
    if (target) Object().SetPosition(target->Position() + offset);
}

}  // namespace Corvalis
