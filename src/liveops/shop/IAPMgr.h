#pragma once

#include "backend/kit/IapItem.h"
#include "foundation/singletons/MonoSingle.h"

/// Grants the nominal content of a kind of offer. The shop itself goes by the catalogue's rows.
class IAPMgr final : public MonoSingle<IAPMgr> {
public:
    /// Kinds that are not coins or a fixed package grant nothing.
    static void Reward(iapIcon kind);
    static void RewardItem(int coins, int boostersEach);

    /// A package with as many of each of the four boosters.
    static IapItem Package(int coins, int boostersEach);
    /// Adds a package's boosters to the record, without saving.
    static void AddBoosters(const IapItem& package);
};
