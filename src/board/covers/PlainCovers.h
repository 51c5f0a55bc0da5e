#pragma once

#include "board/covers/BubbleCover.h"

// The covers that have no behaviour of their own: the rules act on their kind.

namespace Corvalis {

/// The web: takes one hit in place of its bubble.
class ChainCover final : public BubbleCover {
    bool ShowsBurst() const override { return false; }
};

/// The leaf: hides its bubble until a shot lands or a match pops beside it.
class BlindCover final : public BubbleCover {};

/// A shot beside it matches its bubble only in a group that is large enough without it.
class SlimeCover final : public BubbleCover {};

/// The bat: carries its bubble to a free cell when it would fall.
class WingCover final : public BubbleCover {};

/// Holds its island up.
class RopeCover final : public BubbleCover {};

}  // namespace Corvalis
