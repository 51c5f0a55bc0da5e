#pragma once

#include <cstdint>

#include "board/Kinds.h"

namespace Corvalis {

/// What stands in a cell of the turn model.
/// A collectable is a bubble that no colour matches, with `color` for its picture.
enum class Piece : uint8_t { None, Color, Blocker, Booster, Collectable, Bought };

/// One cell of the turn model: plain data, so that a board is copied with a vector.
struct TurnCell {
    Piece piece = Piece::None;
    /// A colour bubble's colour, or the colour that a mirror shows.
    ColorBubbleType color = ColorBubbleType::NONE;
    BlockerBubbleType blocker = BlockerBubbleType::None;
    BoosterBubbleType booster{};
    PurchasableBoosterBubbleType bought{};
    StartDir direction = StartDir::RIGHT;
    CoverType cover = CoverType::None;
    /// What the cover remembers: a counter's number, a shield's touches left, whether metal or a helmet is
    /// open, whether a spider or a beetle sits on it, whether ice is to melt.
    int coverState = 0;
    /// A blocker's state: a switching hole open, a slime facing the higher columns, a mummy still wrapped.
    bool isOpen = true;
    bool holdsFriend = false;
    /// A colour bubble carries a diamond of the collect-item event.
    bool holdsDiamond = false;
    /// The shot counts at which it, and its cover, last acted on their own, so that each acts once a turn.
    int actedAt = -1;
    int coverActedAt = -1;
    /// The frame of the turn at which a cover that has broken has finished its clip and leaves; -1 for one
    /// that leaves as soon as the turn has settled.
    int coverLeavesAt = -1;
    /// Where it, and its cover, come among all that act once a turn: they act in the order in which they
    /// were laid on the board. -1 where that is not known, and the order of the board decides.
    int order = -1;
    int coverOrder = -1;

    bool IsPresent() const { return piece != Piece::None; }
    bool IsColor() const { return piece == Piece::Color; }
    bool Is(BlockerBubbleType type) const { return piece == Piece::Blocker && blocker == type; }
    bool Is(BoosterBubbleType type) const { return piece == Piece::Booster && booster == type; }

    auto operator<=>(const TurnCell&) const = default;
};

}  // namespace Corvalis
