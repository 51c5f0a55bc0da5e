#pragma once

#include "board/bubbles/Bubble.h"
#include "board/bubbles/OnceATurn.h"

namespace Corvalis {

/// An obstacle. The board rules decide what a shot does to each kind; the switching black hole and the slime
/// also act by themselves after every shot.
class BlockerBubble final : public Bubble {
public:
    BlockerBubbleType Type = BlockerBubbleType::None;
    /// A switching black hole swallows; a slime faces right; a mummy can take one more touch.
    bool isOpen = true;

    /// Sets `isOpen`, and the look that goes with it, without an animation.
    void SetStartState(bool open);
    /// Turns a slime to face its way.
    void StartLook();
    /// Opens or closes a switching black hole.
    void UpdateState(bool open);
    /// A mummy loses its wrapping.
    void Unwrap();
    /// The slime's turn: it pushes its row along to the nearest gap, and spits a bubble into the room made,
    /// as the turn model pushed it and drew the bubble.
    void CheckSlimeBubble();
    /// What it sounds like as a shot beside it breaks it.
    std::string_view BreakSound() const;

    TilePtr GetTileInfo() const override;
    bool CanBeDestroyed(bool isBooster) const override;
    SceneObject* ShowExplosionFx(FxPool& fxPool) override;

    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettled();
    int Facing() const { return isOpen ? 1 : -1; }
    void MoveBubble(Bubble& bubble, int row, int column, float seconds);
    void MakeBubble(ColorBubbleType color, float seconds);
};

}  // namespace Corvalis
