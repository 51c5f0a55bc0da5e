#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/GameConfiguration.h"
#include "backend/records/SrvEvent.h"

struct DataVer {
    std::string name;
    int ver = 0;

    void Describe(Description& d);
};

/// The current season of the premium pass.
struct SeasonInfo {
    std::string SeasonStartDate;
    std::string SeasonEndDate;

    /// A date that is not set lies a century back.
    DateTime SeasonStart() const;
    DateTime SeasonEnd() const;

    void Describe(Description& d);
};

/// The configuration that every login delivers: the live-ops schedule, the season, prices and version gates.
struct SrvInfo {
    std::vector<DataVer> dataVer;
    std::vector<SrvEvent> events;
    /// The lowest build stamp that is accepted.
    int64_t minimumVer = 0;
    /// The lowest version that is accepted, such as "1.1.8"; with "force" in it the update cannot be
    /// declined.
    std::string forceAndroidVersion;
    std::string forceIosVersion;
    /// An interstitial follows the first finished level and then every n-th; 0 is never.
    int GameInterstitialInterval = 2;
    GameConfiguration gameConfig;
    std::optional<::SeasonInfo> SeasonInfo;
    bool UseMRecAD_AOS = true;
    bool UseMRecAD_iOS = true;

    bool UseMRec() const { return UseMRecAD_AOS; }
    /// 1 for a table that is not listed.
    int GetDataVer(std::string_view dataName) const;
    /// Of the events of that kind that are running now, the one that ends last.
    std::optional<SrvEvent> GetEventInfo(EVENT_TYPE eType) const;
    /// Asks the configuration that UserInfoMgr holds.
    static bool isActivated(EVENT_TYPE eType, bool checkLevel = false);

    std::string ToJsonString() const;
    void Describe(Description& d);
};
