#include "backend/records/RecordLimits.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "backend/records/GameConfiguration.h"
#include "backend/records/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/data/Description.h"

namespace {

using Counts = std::map<std::string, int>;

/// Leaves room to add to a count without an overflow.
constexpr int kLargestCount = 1'000'000'000;
constexpr int kHighestLevel = UserInfo::kFirstSpecialStage - 1;
constexpr int kMostStars = 3;
constexpr int kMostExtraShots = 100;
constexpr int kLargestSetting = 10'000;
constexpr int kFastestShot = 100;

int HighestOf(std::string_view field) {
    if (field == "num_coins") return INT32_MAX;
    if (field == "next_level") return kHighestLevel;
    if (field == "level_stars") return kMostStars;
    return field == "welcomeback_bubble" ? kMostExtraShots : kLargestCount;
}

void Limit(std::string_view field, int& number, int lowest) {
    const int limited = std::clamp(number, lowest, HighestOf(field));
    if (limited != number)
        Log::Error(fmt::format("{} cannot be {}, and is taken as {}", field, number, limited));
    number = limited;
}

void CheckSetting(std::string_view name, const Data& value) {
    const int lowest = name == "BubbleShootSpeed" || name.starts_with("Free") ? 1 : 0;
    const int highest = name == "BubbleShootSpeed"  ? kFastestShot
                        : name == "NumExtraBubbles" ? kMostExtraShots
                        : name.ends_with("Score")   ? kLargestSetting
                                                    : kLargestCount;
    if (value.AsDouble() < lowest || value.AsDouble() > highest)
        value.Fail(fmt::format("expected a number from {} to {}", lowest, highest));
}

}  // namespace

void KeepWithinLimits(UserInfo& user) {
    // No number ever falls below the value that it has in a new record.
    UserInfo newPlayer;
    const Description fields = Description::Of(user);
    const Description starts = Description::Of(newPlayer);
    for (const Description::FieldEntry& field : fields.Fields()) {
        const Description::FieldEntry& start = *starts.FindField(field.name);
        if (int* number = field.As<int>()) Limit(field.name, *number, *start.As<int>());
        if (Counts* counts = field.As<Counts>()) {
            for (auto& [key, count] : *counts) Limit(field.name, count, (*start.As<Counts>())[key]);
        }
    }
}

void CheckLogin(const Data& userInfo, const Data& srvInfo) {
    // The level decides between this record and the local save, so it must not be guessed at.
    if (const auto level = userInfo.Find("next_level"); level && !level->IsNull())
        level->AsInteger(1, kHighestLevel);

    const auto settings = srvInfo.Find("gameConfig");
    if (!settings || settings->IsNull()) return;
    GameConfiguration known;
    const Description fields = Description::Of(known);
    for (const auto& [name, value] : settings->Members()) {
        if (fields.FindField(name) && !value.IsNull()) CheckSetting(name, value);
    }
}
