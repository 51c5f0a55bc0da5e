#pragma once

#include <optional>
#include <string_view>

#include "board/Kinds.h"
#include "frontend/popups/SpineImagePopup.h"

namespace Corvalis {

/// What sets one of the player's boosters apart from the others.
struct BoosterKind {
    std::string_view descriptionTerm;
    /// The undo has neither.
    std::string_view armingSound{};
    std::optional<SpineImagePopType> fullGaugeBanner{};

    /// Throws for MoreBubble, which is not kept in stock.
    static const BoosterKind& Of(PurchasableBoosterBubbleType type);
};

/// The player record's count. It is negative before the first has been given.
int& OwnedBoosters(PurchasableBoosterBubbleType type);

}  // namespace Corvalis
