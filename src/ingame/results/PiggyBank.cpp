/*
 * Keeps the bank's coins in the user record and holds them to the capacity.
 */
#include "ingame/results/PiggyBank.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"

namespace Corvalis::PiggyBank {

int Coins() {
    return UserInfoMgr::UserInfo().PiggyBankCoin;
}

bool IsFull() {
    return Coins() >= kCapacity;
}

void Credit(int stars) {
    // From 960 coins, 3 stars would make 1020, so the bank stops at 1000.
    UserInfoMgr::UserInfo().PiggyBankCoin = std::min(Coins() + stars * kCoinsPerStar, kCapacity);
    UserInfoMgr::saveLocal();
}

}  // namespace Corvalis::PiggyBank
