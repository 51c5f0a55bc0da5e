#pragma once

#include "board/boosters/BoosterBubble.h"
#include "board/bubbles/OnceATurn.h"

namespace Corvalis {

/// The arrow: destroys what lies the way it points, and turns another way after every shot.
class LineBlastBubble final : public BoosterBubble {
public:
    /// Turns it to show `startDir`.
    void SetDir();

    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
    SceneObject* ShowExplosionFx(FxPool&) override { return nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine TurnAfterPause();
};

}  // namespace Corvalis
