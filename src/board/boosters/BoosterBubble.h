#pragma once

#include "board/bubbles/Bubble.h"

namespace Corvalis {

class Level;

/// A booster that hangs on the board. The board rules fire it at its `activateType` and destroy what it
/// lists.
class BoosterBubble : public Bubble {
public:
    BoosterBubbleType Type{};
    ActivateType activateType = ActivateType::Touch;
    StartDir startDir = StartDir::RIGHT;
    /// It has fired, or started its flight.
    bool isActivated = false;

    /// The bubbles that it destroys, some perhaps more than once. `shotBubble` is what set it off: a shot, or
    /// the booster itself in a chain. It may also play a sound and peel covers.
    virtual BubbleList Resolve(Level& level, Bubble* shotBubble) = 0;

    TilePtr GetTileInfo() const override;
    SceneObject* ShowExplosionFx(FxPool& fxPool) override;
    void Describe(Description& d) override;

protected:
    void OnEnable() override;
    /// For a kind that is used up by firing, whatever covers it.
    void MarkFired();
    TilePtr RecordAs(BoosterBubbleType type) const;
    /// Its burst, in the colour of the last shot.
    SceneObject* ShowTintedExplosionFx(FxPool& fxPool);
};

}  // namespace Corvalis
