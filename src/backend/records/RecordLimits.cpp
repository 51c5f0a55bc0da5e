#include "backend/records/RecordLimits.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

/// The range of each of the server's settings that play can use.
struct SettingLimit {
    std::string_view field;
    double lowest;
    double highest;
};
constexpr SettingLimit kSettingLimits[] = {
    {"DefaultBubbleScore", 0, kLargestSetting},
    {"DropScore", 0, kLargestSetting},
    {"BonusScore", 0, kLargestSetting},
    {"InitialCoins", 0, kLargestCount},
    {"CircleBombBoosterAmount", 0, kLargestCount},
    {"CircleBombBoosterPrice", 0, kLargestCount},
    {"RainbowBoosterAmount", 0, kLargestCount},
    {"RainbowBoosterPrice", 0, kLargestCount},
    {"HorizontalBombBoosterAmount", 0, kLargestCount},
    {"HorizontalBombBoosterPrice", 0, kLargestCount},
    {"FireBallBoosterAmount", 0, kLargestCount},
    {"FireBallBoosterPrice", 0, kLargestCount},
    // A continue or an offer of more shots that gives none would leave a paid game with nothing to shoot.
    {"NumExtraBubbles", 1, kMostExtraShots},
    {"ExtraBubblesCost", 0, kLargestCount},
    {"MoreBubblesCost", 0, kLargestCount},
    {"BubbleShootSpeed", 1, kFastestShot},
    // A gauge of size 0 would give a free booster at every step.
    {"FreeCircleBombCount", 1, kLargestCount},
    {"FreeFireBallCount", 1, kLargestCount},
    {"OnAwakeAdWaitSec", 0, kLargestCount},
    {"MinnimumAdInterval", 0, kLargestCount},
};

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

void CheckLogin(const Data& userInfo) {
    // The level decides between this record and the local save, so it must not be guessed at.
    if (const auto level = userInfo.Find("next_level"); level && !level->IsNull())
        level->AsInteger(1, kHighestLevel);
}

bool IsUsableSetting(std::string_view field, const Data& value) {
    const auto limit = std::ranges::find(kSettingLimits, field, &SettingLimit::field);
    if (limit == std::end(kSettingLimits) || value.IsNull()) return true;
    if (value.IsNumber() && value.AsDouble() >= limit->lowest && value.AsDouble() <= limit->highest)
        return true;
    Log::Error(fmt::format("{}: {} cannot be {}, which is not a number from {} to {}, and keeps its default",
                           value.Source().Name(), field, value.Raw().dump(), limit->lowest, limit->highest));
    return false;
}
