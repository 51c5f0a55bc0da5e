/*
 * Grants coins and boosters by adding them to the player's record. Reward looks a kind up in a
 * fixed table and passes its amounts to RewardItem, which adds them and saves locally. Package and
 * AddBoosters wrap and unwrap a booster count as an IapItem, so a grant that starts from an item
 * can use the same booster code.
 */
#include "liveops/shop/IAPMgr.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/data/ComponentRegistry.h"
#include "liveops/rewards/Reward.h"

REGISTER_COMPONENT(IAPMgr);

namespace {

struct Content {
    iapIcon kind;
    int coins;
    int boostersEach = 0;
};

constexpr Content kContents[] = {
    {iapIcon::Coin150, 150},
    {iapIcon::Coin500, 500},
    {iapIcon::Coin1000, 1000},
    {iapIcon::Coin2000, 2000},
    {iapIcon::Coin4000, 4000},
    {iapIcon::Coin8000, 8000},
    {iapIcon::shooter_package, 4000, 5},
    {iapIcon::super_package, 2000, 2},
    {iapIcon::mega_package, 10000, 15},
    {iapIcon::bubble_package, 2000, 30},
};

}  // namespace

void IAPMgr::Reward(iapIcon kind) {
    for (const Content& content : kContents) {
        if (content.kind == kind) RewardItem(content.coins, content.boostersEach);
    }
}

void IAPMgr::RewardItem(int coins, int boostersEach) {
    // The package is given 0 coins because AddBoosters reads nothing but the booster counts; the
    // next line adds the coins. For shooter_package that means 5 of each booster here, then 4000
    // coins.
    if (boostersEach > 0) AddBoosters(Package(0, boostersEach));
    if (coins > 0) UserInfoMgr::AddItemUserInfo(RewardType::kGold, coins, false);
    UserInfoMgr::saveLocal();
}

IapItem IAPMgr::Package(int coins, int boostersEach) {
    IapItem item;
    item.Package = true;
    item.NumCoins = coins;
    item.NumBomb = item.NumNukeBomb = item.NumHorizontalBomb = item.NumFireBall = boostersEach;
    return item;
}

void IAPMgr::AddBoosters(const IapItem& package) {
    UserInfoMgr::AddItemUserInfo(RewardType::kBomb, package.NumBomb, false);
    UserInfoMgr::AddItemUserInfo(RewardType::kNukeBomb, package.NumNukeBomb, false);
    UserInfoMgr::AddItemUserInfo(RewardType::kHorizontalBomb, package.NumHorizontalBomb, false);
    UserInfoMgr::AddItemUserInfo(RewardType::kFireBall, package.NumFireBall, false);
}
