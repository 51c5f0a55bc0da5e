#pragma once

#include <string>
#include <vector>

#include "backend/kit/IapItem.h"

namespace Corvalis {

/// The settings that ship with the game, in `Resources/KitSettings.json`. Unlike the server's record of the
/// same name, they never change at run time.
struct GameConfiguration {
    int MaxLives = 0;
    /// Seconds.
    int TimeToNextLife = 0;
    int LivesRefillCost = 0;

    int UndoBoosterAmount = 0;
    int UndoBoosterPrice = 0;
    int RainbowJoltBoosterAmount = 0;
    int RainbowJoltBoosterPrice = 0;
    int FlashJoltBoosterAmount = 0;
    int FlashJoltBoosterPrice = 0;

    std::string AdsGameIdIos;
    std::string AdsGameIdAndroid;
    bool AdsTestMode = false;
    int RewardedAdCoins = 0;

    /// Scales the ball's radius in a shot's collision test, so that it can slip through a gap.
    float BubbleCollisionRatio = 0.7f;
    /// Seconds between the first steps of a chained explosion.
    float BubbleBombSequenceDelay = 0.01f;

    int RainbowStartingCount = 5;
    int FlashStartingCount = 5;

    /// The levels at which features of the lobby unlock.
    int RewardedADLvLimit = 10;
    int BuyStartPackageLvLimit = 10;
    int PiggyBankLvLimit = 10;

    /// The shop's catalogue.
    std::vector<IapItem> IapItems;

    void Describe(Description& d);
};

/// The shipped settings, read on first use.
const GameConfiguration& KitSettings();

}  // namespace Corvalis
