/*
 * Loads the shipped settings from their JSON file once and hands out one shared, read-only copy.
 * Describe ties each member to its name in the file, so a new setting needs a line there as well
 * as the member itself.
 */
#include "backend/kit/KitSettings.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"

namespace Corvalis {

void GameConfiguration::Describe(Description& d) {
    d.Field("MaxLives", MaxLives);
    d.Field("TimeToNextLife", TimeToNextLife);
    d.Field("LivesRefillCost", LivesRefillCost);
    d.Field("UndoBoosterAmount", UndoBoosterAmount);
    d.Field("UndoBoosterPrice", UndoBoosterPrice);
    d.Field("RainbowJoltBoosterAmount", RainbowJoltBoosterAmount);
    d.Field("RainbowJoltBoosterPrice", RainbowJoltBoosterPrice);
    d.Field("FlashJoltBoosterAmount", FlashJoltBoosterAmount);
    d.Field("FlashJoltBoosterPrice", FlashJoltBoosterPrice);
    d.Field("AdsGameIdIos", AdsGameIdIos);
    d.Field("AdsGameIdAndroid", AdsGameIdAndroid);
    d.Field("AdsTestMode", AdsTestMode);
    d.Field("RewardedAdCoins", RewardedAdCoins);
    d.Field("BubbleCollisionRatio", BubbleCollisionRatio);
    d.Field("BubbleBombSequenceDelay", BubbleBombSequenceDelay);
    d.Field("RainbowStartingCount", RainbowStartingCount);
    d.Field("FlashStartingCount", FlashStartingCount);
    d.Field("RewardedADLvLimit", RewardedADLvLimit);
    d.Field("BuyStartPackageLvLimit", BuyStartPackageLvLimit);
    d.Field("PiggyBankLvLimit", PiggyBankLvLimit);
    d.Field("IapItems", IapItems);
}

const GameConfiguration& KitSettings() {
    // Loading sits in the member's initializer, so creating the Shipped object is what reads the
    // file. The static keeps that object for later calls, and the returned reference stays usable
    // after the call.
    struct Shipped {
        GameConfiguration values = Document::Load("KitSettings.json").Root().As<GameConfiguration>();
    };
    static Global<Shipped> shipped;
    return shipped->values;
}

}  // namespace Corvalis
