/*
 * Turns the player's record into JSON text and takes it back from parsed data. UserInfo::Describe
 * is the list of keys and fields that both directions share; writing applies it to a copy, reading
 * to the record itself. ToJsonString then turns most empty texts into null and adds two computed
 * flags. Read fills in booster kinds that the data lacks, and ends by bringing the numbers into
 * range.
 */
#include <nlohmann/json.hpp>

#include "backend/records/RecordJson.h"
#include "backend/records/RecordLimits.h"
#include "backend/records/UserInfo.h"

namespace {

// Differs from the key of the stored field, "remove_ad", only in its capital letter. The field
// holds the lasting removal, and this key the result with a VIP period counted in.
constexpr const char* kComputedAdRemoval = "Remove_ad";

/// Other empty texts are written as null.
bool StaysEmpty(std::string_view key) {
    // Goes by the prefix, so a new field whose key begins this way also keeps its empty text.
    return key.starts_with("lastVask");
}

}  // namespace

void BasicPacketBody::Describe(Description& d) {
    d.Field("UID", UID);
    d.Field("FID", FID);
    d.Field("DID", DID);
}

void PurchaseInfo::Describe(Description& d) {
    d.Field("ProductID", ProductID);
}

// The keys are the stored form. After a key is renamed, records saved under the old one leave the
// field at its default. KeepWithinLimits walks the same list, so an int or a map of counts added
// here is limited as well: from below by its value in a new record, from above by 1'000'000'000
// unless HighestOf names the field.
void UserInfo::Describe(Description& d) {
    BasicPacketBody::Describe(d);
    d.Field("isDeveloper", isDeveloper);
    d.Field("Name", Name);
    d.Field("OS", OS);
    d.Field("lastLoginTime", lastLoginTime);
    d.Field("welcomeback_bubble", welcomeback_bubble);
    d.Field("testData", testData);
    d.Field("PurchaseList", PurchaseList);
    d.Field("num_coins", num_coins);
    d.Field("num_lives", num_lives);
    d.Field("next_life_time", next_life_time);
    d.Field("next_level", next_level);
    d.Field("unlocked_next_level", unlocked_next_level);
    d.Field("last_selected_level", last_selected_level);
    d.Field("special_stage_id", special_stage_id);
    d.Field("event_next_level", event_next_level);
    d.Field("event_unlocked_next_level", event_unlocked_next_level);
    d.Field("event_last_selected_level", event_last_selected_level);
    d.Field("collect_item_event_id", collect_item_event_id);
    d.Field("collectItemLevel", collectItemLevel);
    d.Field("collectItemCount", collectItemCount);
    d.Field("lastWheelSpinTime", lastWheelSpinTime);
    d.Field("lastAD_WheelSpinTime", lastAD_WheelSpinTime);
    d.Field("todayFreeCoinAd", todayFreeCoinAd);
    d.Field("lastRewardADTime", lastRewardADTime);
    d.Field("vipExpireDate", vipExpireDate);
    d.Field("lastDailyRecvTime", lastDailyRecvTime);
    d.Field("attendant", attendant);
    d.Field("joltEventLevel", joltEventLevel);
    d.Field("PiggyBankCoin", PiggyBankCoin);
    d.Field("level_stars", level_stars);
    d.Field("level_scores", level_scores);
    d.Field("num_starting_boosters", num_starting_boosters);
    d.Field("num_boosters", num_boosters);
    d.Field("mission_infos", mission_infos);
    d.Field("tolvaneAD_Count", tolvaneAD_Count);
    d.Field("lastVaskAD_ViewTime", lastVaskAD_ViewTime);
    d.Field("tolvaneTodayPoint", tolvaneTodayPoint);
    d.Field("lastVaskRewardTime", lastVaskRewardTime);
    d.Field("tolvaneAccPoint", tolvaneAccPoint);
    d.Field("lastVaskRewardLoginDay", lastVaskRewardLoginDay);
    d.Field("isRateGame", isRateGame);
    d.Field("purchased_start_package", purchased_start_package);
    d.Field("received_facebook_login_gold", received_facebook_login_gold);
    d.Field("subscribed_vip", subscribed_vip);
    d.Field("used_free_trial_vip", used_free_trial_vip);
    d.Field("remove_ad", remove_ad);
    d.Field("remove_donotmiss", remove_donotmiss);
    d.Field("treasurehunt_time", treasurehunt_time);
    d.Field("already_treasurehunted", already_treasurehunted);
    d.Field("treasurehunt_box_level", treasurehunt_box_level);
    d.Field("treasurehunt_key_level", treasurehunt_key_level);
    d.Field("seasonPassUntilTime", seasonPassUntilTime);
    d.Field("premium_pass_level", premium_pass_level);
    d.Field("premium_pass_bubble_count", premium_pass_bubble_count);
    d.Field("received_premium_rewards", received_premium_rewards);
    d.Field("received_free_rewards", received_free_rewards);
    d.Field("premium_pass_this_season_end", premium_pass_this_season_end);
}

std::string UserInfo::ToJsonString() const {
    UserInfo described = *this;
    Json json = FieldsToJson(Description::Of(described));
    for (auto& [key, value] : json.get_ref<Json::object_t&>()) {
        // An unset vipExpireDate becomes null, and an unset lastVaskRewardTime stays "". Only the
        // outer members are visited, so an empty ProductID within PurchaseList stays as it is.
        if (value == "" && !StaysEmpty(key)) value = nullptr;
    }
    json[kComputedAdRemoval] = Remove_ad();
    // Only written: Read takes nothing from this key, and the answer is worked out again from the
    // dates.
    json["isBuySeasonPass"] = isBuySeasonPass();
    return JsonToText(json, JsonLayout::Indented);
}

void UserInfo::Read(const Data& data) {
    // The computed key is true during a VIP period too, so it counts only where the field itself is absent.
    if (const auto computed = data.Find(kComputedAdRemoval)) remove_ad = computed->As<bool>();
    // Has to follow the computed key. With "Remove_ad" true and "remove_ad" false, as during a VIP
    // period, the field ends up false.
    Description::Of(*this).Read(data);

    UserInfo defaults;
    // merge adds only the keys that are absent, so counts that were read stay. Data with just
    // "Bomb": 4 in num_boosters ends up with 4 bombs, "Undo" at -1 and the other kinds at 0.
    num_starting_boosters.merge(defaults.num_starting_boosters);
    num_boosters.merge(defaults.num_boosters);
    // Comes last, so that it sees the final values: a next_level of 0 becomes 1, and num_coins of
    // -5 becomes -1.
    KeepWithinLimits(*this);
}
