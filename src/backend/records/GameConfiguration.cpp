#include "backend/records/GameConfiguration.h"

#include <nlohmann/json.hpp>

#include "backend/records/RecordLimits.h"
#include "engine/data/Description.h"

void GameConfiguration::Read(const Data& data) {
    if (!data.IsObject()) data.Fail("expected an object");
    Json usable = Json::object();
    for (const auto& [field, value] : data.Members()) {
        if (IsUsableSetting(field, value)) usable[std::string(field)] = value.Raw();
    }
    Document kept(data.Source().Name(), std::move(usable));
    kept.ignoresUnknownFields = data.Source().ignoresUnknownFields;
    Description::Of(*this).Read(kept.Root());
}

void GameConfiguration::Describe(Description& d) {
    d.Field("DefaultBubbleScore", DefaultBubbleScore);
    d.Field("DropScore", DropScore);
    d.Field("BonusScore", BonusScore);
    d.Field("InitialCoins", InitialCoins);
    d.Field("CircleBombBoosterAmount", CircleBombBoosterAmount);
    d.Field("CircleBombBoosterPrice", CircleBombBoosterPrice);
    d.Field("RainbowBoosterAmount", RainbowBoosterAmount);
    d.Field("RainbowBoosterPrice", RainbowBoosterPrice);
    d.Field("HorizontalBombBoosterAmount", HorizontalBombBoosterAmount);
    d.Field("HorizontalBombBoosterPrice", HorizontalBombBoosterPrice);
    d.Field("FireBallBoosterAmount", FireBallBoosterAmount);
    d.Field("FireBallBoosterPrice", FireBallBoosterPrice);
    d.Field("NumExtraBubbles", NumExtraBubbles);
    d.Field("ExtraBubblesCost", ExtraBubblesCost);
    d.Field("MoreBubblesCost", MoreBubblesCost);
    d.Field("BubbleShootSpeed", BubbleShootSpeed);
    d.Field("FreeCircleBombCount", FreeCircleBombCount);
    d.Field("FreeFireBallCount", FreeFireBallCount);
    d.Field("OnAwakeAdWaitSec", OnAwakeAdWaitSec);
    d.Field("MinnimumAdInterval", MinnimumAdInterval);
}
