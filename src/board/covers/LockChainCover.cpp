/*
 * Swaps a crushed lock chain for a web on the same bubble.
 */
#include "board/covers/LockChainCover.h"

#include "board/BubbleFactory.h"
#include "board/bubbles/Bubble.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

REGISTER_COMPONENT(LockChainCover);

bool LockChainCover::Crush() {
    // Read before the base crush, so the web goes to the bubble that was covered when the hit
    // came.
    Bubble* host = Host();
    if (!BubbleCover::Crush()) return false;
    DoGimmick(*host);
    return true;
}

void LockChainCover::DoGimmick(Bubble& bubble) {
    if (!bubble.IsLive()) return Qel::Log("IsBeingDestroyed");
    Qel::Log("LockChainCover to ChainCover");
    BubbleFactory::Inst->AddCover(bubble, CoverType::Web, 0);
}

}  // namespace Corvalis
