#pragma once

#include "foundation/events/Callback.h"

/// The only writer of the player's coins. A listener, `{this, &Widget::OnCoins}`, ends with its owner.
class CoinsSystem {
public:
    /// What the player can spend, also before the starting coins have been given.
    static int Coins();

    static void BuyCoins(int amount, bool save);
    /// Never refuses, and never goes below 0: the caller checks that the player can pay.
    static void SpendCoins(int amount, bool save);
    /// The listener hears the new count.
    static void Subscribe(Callback<int> listener);
    static void Unsubscribe(const Callback<int>& listener);

    /// Tells the coin displays to hold their count (true) while coins fly to them, or to let it go.
    static void ShowCoinUpdateStop(bool update);
    static void SubscribeShowCoin(Callback<bool> listener);
    static void UnsubscribeShowCoin(const Callback<bool>& listener);
};
