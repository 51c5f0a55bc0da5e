/*
 * Answers questions about the server's configuration: table versions, season dates and the events
 * that are running. GetEventInfo searches this object's own schedule, while the static isActivated
 * goes to the configuration and the player's level that UserInfoMgr holds. The Describe methods
 * pair JSON keys with fields, and ToJsonString adds a computed flag to them.
 */
#include "backend/records/SrvInfo.h"

#include <algorithm>
#include <chrono>

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"

namespace {

/// Without a scheduled event, the interstitial after a level runs below this level only.
constexpr int kUnscheduledGameAdLimit = 10;

// A season whose end cannot be read therefore counts as long past, and isBuySeasonPass is then
// false for a pass with a recent date.
DateTime DateOrLongAgo(std::string_view text) {
    return TryParseDate(text).value_or(WallClock::LocalNow() - std::chrono::years(100));
}

}  // namespace

void DataVer::Describe(Description& d) {
    d.Field("name", name);
    d.Field("ver", ver);
}

DateTime SeasonInfo::SeasonStart() const {
    return DateOrLongAgo(SeasonStartDate);
}

DateTime SeasonInfo::SeasonEnd() const {
    return DateOrLongAgo(SeasonEndDate);
}

void SeasonInfo::Describe(Description& d) {
    d.Field("SeasonStartDate", SeasonStartDate);
    d.Field("SeasonEndDate", SeasonEndDate);
}

int SrvInfo::GetDataVer(std::string_view dataName) const {
    // When a name is listed twice, its first entry counts.
    const auto found = std::ranges::find(dataVer, dataName, &DataVer::name);
    return found == dataVer.end() ? 1 : found->ver;
}

std::optional<SrvEvent> SrvInfo::GetEventInfo(EVENT_TYPE eType) const {
    std::optional<SrvEvent> latest;
    for (const SrvEvent& event : events) {
        if (event.name != EnumName(eType) || !event.isActivated()) continue;
        // With equal ends the later entry wins: of running events that end on the 10th, 12th and
        // 12th, the third is returned.
        if (!latest || event.Until() >= latest->Until()) latest = event;
    }
    return latest;
}

bool SrvInfo::isActivated(EVENT_TYPE eType, bool checkLevel) {
    const int level = UserInfoMgr::UserInfo().next_level;
    if (const auto event = UserInfoMgr::SrvInfo().GetEventInfo(eType))
        return !checkLevel || level >= event->level;
    // Reached when no such event is running. Without checkLevel the answer is false for the game
    // ad too.
    return eType == EVENT_TYPE::ET_GAME_AD && checkLevel && level < kUnscheduledGameAdLimit;
}

std::string SrvInfo::ToJsonString() const {
    // A Description refers to the variables themselves and needs to be able to write to them, so
    // it is given a copy. The copy and usesMRec must live until the text is made.
    SrvInfo described = *this;
    bool usesMRec = UseMRec();
    Description fields = Description::Of(described);
    fields.Field("UseMRec", usesMRec);
    return FieldsToText(fields, JsonLayout::Indented);
}

void SrvInfo::Describe(Description& d) {
    d.Field("dataVer", dataVer);
    d.Field("events", events);
    d.Field("minimumVer", minimumVer);
    d.Field("forceAndroidVersion", forceAndroidVersion);
    d.Field("forceIosVersion", forceIosVersion);
    d.Field("GameInterstitialInterval", GameInterstitialInterval);
    d.Field("gameConfig", gameConfig);
    d.Field("SeasonInfo", SeasonInfo);
    d.Field("UseMRecAD_AOS", UseMRecAD_AOS);
    d.Field("UseMRecAD_iOS", UseMRecAD_iOS);
}
