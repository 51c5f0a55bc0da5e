/*
 * Registers both jolt covers and clears isActivated at each enabling, ready to act again.
 */
#include "board/covers/JoltCover.h"

#include "engine/data/ComponentRegistry.h"

namespace Corvalis {

REGISTER_COMPONENT(RainbowJoltCover);
REGISTER_COMPONENT(FlashJoltCover);

void JoltCover::OnEnable() {
    BubbleCover::OnEnable();
    isActivated = false;
}

}  // namespace Corvalis
