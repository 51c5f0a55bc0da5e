/*
 * Keeps the coin count in the player's record and tells the listeners of changes. A negative count
 * means that the starting coins have not been given yet; Coins then reports InitialCoins instead.
 * Buying and spending both end in ChangeCoins.
 */
#include "backend/economy/CoinsSystem.h"

#include <algorithm>

#include "backend/economy/CallbackList.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Global.h"

namespace {

Global<CallbackList<int>> onCoinsUpdated;
Global<CallbackList<bool>> onShowCoinsUpdated;

// Works in 64 bits and clamps, so 80 coins less 100 give 0, and a huge purchase stops at
// INT32_MAX. Listeners run last, after the save.
void ChangeCoins(int64_t change, bool save) {
    int& coins = UserInfoMgr::UserInfo().num_coins;
    coins = static_cast<int>(std::clamp<int64_t>(CoinsSystem::Coins() + change, 0, INT32_MAX));
    if (save) UserInfoMgr::saveLocal();
    onCoinsUpdated->Invoke(coins);
}

}  // namespace

int CoinsSystem::Coins() {
    const int coins = UserInfoMgr::UserInfo().num_coins;
    return coins < 0 ? UserInfoMgr::SrvInfo().gameConfig.InitialCoins : coins;
}

void CoinsSystem::BuyCoins(int amount, bool save) {
    if (int& coins = UserInfoMgr::UserInfo().num_coins; coins < 0) {
        // The starting coins are written and saved first, even when `save` is false.
        coins = Coins();
        UserInfoMgr::saveLocal();
    }
    ChangeCoins(amount, save);
}

void CoinsSystem::SpendCoins(int amount, bool save) {
    ChangeCoins(-int64_t{amount}, save);
}

void CoinsSystem::Subscribe(Callback<int> listener) {
    onCoinsUpdated->Add(std::move(listener));
}

void CoinsSystem::Unsubscribe(const Callback<int>& listener) {
    onCoinsUpdated->Remove(listener);
}

void CoinsSystem::ShowCoinUpdateStop(bool update) {
    onShowCoinsUpdated->Invoke(update);
}

void CoinsSystem::SubscribeShowCoin(Callback<bool> listener) {
    onShowCoinsUpdated->Add(std::move(listener));
}

void CoinsSystem::UnsubscribeShowCoin(const Callback<bool>& listener) {
    onShowCoinsUpdated->Remove(listener);
}
