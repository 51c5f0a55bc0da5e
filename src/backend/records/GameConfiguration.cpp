/*
 * Reads the server's settings field by field, so that one bad value costs that field alone and not
 * the whole record. Read gathers the members that pass both the range check and a trial read, and
 * then fills the object from those in one go through Describe.
 */
#include "backend/records/GameConfiguration.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/records/RecordLimits.h"
#include "engine/core/Log.h"
#include "engine/data/Description.h"

namespace {

/// The settings as a document of their own, which reads as `source` does.
Document SettingsDocument(const Data& source, Json settings) {
    Document document(source.Source().Name(), std::move(settings));
    document.ignoresUnknownFields = source.Source().ignoresUnknownFields;
    return document;
}

/// A value of the wrong kind for its field, such as a fraction for a whole number, keeps the default too.
bool IsReadable(std::string_view field, const Data& value) {
    try {
        // The trial goes into a throwaway object, so a value that throws cannot leave the real one
        // half filled.
        GameConfiguration scratch;
        Description::Of(scratch).Read(SettingsDocument(value, {{std::string(field), value.Raw()}}).Root());
        return true;
    } catch (const DataError& error) {
        Log::Error(fmt::format("{}, and {} keeps its default", error.what(), field));
        return false;
    }
}

}  // namespace

void GameConfiguration::Read(const Data& data) {
    if (!data.IsObject()) data.Fail("expected an object");
    Json usable = Json::object();
    for (const auto& [field, value] : data.Members()) {
        // Given a BonusScore of 12.5 and a DropScore of 3, the fraction is left out and BonusScore
        // stays at 500, while DropScore becomes 3 if its range allows that. The trial read runs
        // only for values that passed the first check.
        if (IsUsableSetting(field, value) && IsReadable(field, value))
            usable[std::string(field)] = value.Raw();
    }
    Description::Of(*this).Read(SettingsDocument(data, std::move(usable)).Root());
}

// The trial read and the real one both go by these names, so a setting missing here is not filled
// from the server's values.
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
