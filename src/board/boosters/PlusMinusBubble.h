#pragma once

#include "board/boosters/BoosterBubble.h"
#include "board/bubbles/OnceATurn.h"

namespace Corvalis {

/// Is worth a shot more or a shot less when it pops, and flips between the two after every shot.
class PlusMinusBubble final : public BoosterBubble {
public:
    /// It shows "+1".
    bool PlusNumber = true;

    /// Flips the sign, where the turn model flipped it.
    void SetNumber();

    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
    /// Its kind in the record is the sign that it shows now.
    TilePtr GetTileInfo() const override;
    SceneObject* ShowExplosionFx(FxPool& fxPool) override;
    float StartPop() override;

private:
    BoosterBubbleType ShownType() const {
        return PlusNumber ? BoosterBubbleType::Plus : BoosterBubbleType::Minus;
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvalis
