#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

/// What happens when the player cannot pay for something.
namespace CoinShortage {

enum class Return {
    Always,
    /// Not when the free coins or the piggy bank were offered, and the coins are still short.
    UnlessDeclined,
};

/// Opens the coin shop. If the player leaves it with less than `cost`, offers the day's free coins or else a
/// full piggy bank. Then calls `reopen`, which brings back what the player was buying. `owner` has to outlive
/// all that, so it is the screen rather than the popup that closes.
void Offer(Lifetime owner, int cost, Action reopen, Return when);

}  // namespace CoinShortage
