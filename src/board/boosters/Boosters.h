#pragma once

#include "board/boosters/BoosterBubble.h"

// The board boosters that keep no state of their own.

namespace Corvalis {

// Each that blasts takes what the turn model aimed it at (`Blast::Aimed`); its rule is its line of the kinds'
// table.

/// Destroys its neighbours.
class BombBubble final : public BoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
};

/// Destroys every bubble on screen that has the shot's colour.
class ColorBombBubble final : public BoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
};

/// The potion: destroys its neighbours, but only peels those that a cover protects.
class QuakeBubble final : public BoosterBubble {
public:
    QuakeBubble() { activateType = ActivateType::PopTouch; }
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
};

/// Gives the colour bubbles within two steps one colour.
class PaintBubble final : public BoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
    SceneObject* ShowExplosionFx(FxPool& fxPool) override { return ShowTintedExplosionFx(fxPool); }
};

/// The white bubble, which the board rules turn into the colour of a match beside it.
class TransparencyBubble final : public BoosterBubble {
public:
    TransparencyBubble() { activateType = ActivateType::Match3; }
    BubbleList Resolve(Level&, Bubble*) override { return {}; }
    SceneObject* ShowExplosionFx(FxPool& fxPool) override { return ShowTintedExplosionFx(fxPool); }
};

/// Destroys whatever can be destroyed in its row.
class LightningBubble final : public BoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
};

/// Lists its whole row. No booster type names it, so no template, pool or level can lay it on a board, and
/// the kinds' table, which is keyed by type, has no line for it: it is kept as the kind that it is, and plays
/// no part in a turn.
class HorizontalBombBubble final : public BoosterBubble {
public:
    BubbleList Resolve(Level& level, Bubble* shotBubble) override;
};

/// The board rules send copies of it at random bubbles.
class Fireball final : public BoosterBubble {
public:
    Fireball() { activateType = ActivateType::PopTouch; }
    BubbleList Resolve(Level&, Bubble*) override { return {}; }
};

/// The board rules send three sparks from it.
class Spark3 final : public BoosterBubble {
public:
    Spark3() { activateType = ActivateType::PopTouch; }
    BubbleList Resolve(Level&, Bubble*) override { return {}; }
};

}  // namespace Corvalis
