#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

/// The swap lesson: it points at the launcher until the player swaps, and then raises "PopupDestroy" for
/// itself.
class TutorialBubbleSwap final : public Component {
public:
    /// At once, so that the overlay lies under whatever is opened next.
    void Begin();

private:
    void OnSwapped();
};

}  // namespace Corvalis
