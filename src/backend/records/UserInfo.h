#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/BasicPacketBody.h"
#include "engine/core/Clock.h"

class Data;

/// The companion service's clock. Its own type keeps its dates from being set against those of the game's
/// clock, `UserInfo::Now`, which stands fourteen hours behind it: neither compares with, nor subtracts from,
/// the other, and each is written and read by its own functions.
struct CompanionClock {
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CompanionClock>;
    static constexpr bool is_steady = false;
};
using CompanionTime = CompanionClock::time_point;

/// The same text form as the game's dates.
std::string CompanionDateToText(CompanionTime date);
std::optional<CompanionTime> TryParseCompanionDate(std::string_view text);

struct PurchaseInfo {
    std::string ProductID;

    void Describe(Description& d);
};

/// Everything about one player. Features change the fields directly, and then save through UserInfoMgr.
/// A date is a text of foundation/util/DateText.h on the clock of `Now`, and is empty until it is first set.
struct UserInfo : BasicPacketBody {
    /// A count that the player has not been given yet.
    static constexpr int kNotGiven = -1;
    /// The jolts of each kind and the undos that a player is given before any grant.
    static constexpr int kFirstFreeBoosters = 3;
    static constexpr int kFirstSpecialStage = 100001;
    static constexpr int kSpecialStageCount = 15;

    bool isDeveloper = false;
    std::string Name;
    std::string OS;
    std::string lastLoginTime;
    /// Extra shots for the next level.
    int welcomeback_bubble = 0;
    std::string testData;
    std::vector<PurchaseInfo> PurchaseList;

    /// Only CoinsSystem and LivesSystem write these three.
    int num_coins = kNotGiven;
    int num_lives = kNotGiven;
    std::string next_life_time;

    int next_level = 1;
    /// The last win moved `next_level` on.
    bool unlocked_next_level = false;
    int last_selected_level = 0;
    int special_stage_id = -1;
    /// Anything below the first special stage stands for that stage.
    int event_next_level = 1;
    bool event_unlocked_next_level = false;
    int event_last_selected_level = 0;

    /// The run of the event to which the grade and the count belong.
    int collect_item_event_id = -1;
    int collectItemLevel = 1;
    int collectItemCount = 0;

    std::string lastWheelSpinTime;
    std::string lastAD_WheelSpinTime;
    int todayFreeCoinAd = 0;
    std::string lastRewardADTime;
    std::string vipExpireDate;
    std::string lastDailyRecvTime;
    /// The attendance day claimed last, from 1 to 7.
    int attendant = -1;
    int joltEventLevel = 0;
    int PiggyBankCoin = 0;

    std::map<std::string, int> level_stars;
    std::map<std::string, int> level_scores;
    std::map<std::string, int> num_starting_boosters{{"Spark", kNotGiven}, {"FlashJolt", kNotGiven}};
    std::map<std::string, int> num_boosters{
        {"Bomb", 0}, {"NukeBomb", 0}, {"HorizontalBomb", 0}, {"FireBall", 0}, {"Undo", kNotGiven}};
    std::map<std::string, int> mission_infos;

    /// The companion service's counters; its dates are on the clock of `KorNow`.
    int tolvaneAD_Count = 0;
    std::string lastVaskAD_ViewTime;
    int tolvaneTodayPoint = 0;
    std::string lastVaskRewardTime;
    int tolvaneAccPoint = 0;
    std::string lastVaskRewardLoginDay;

    bool isRateGame = false;
    bool purchased_start_package = false;
    bool received_facebook_login_gold = false;
    bool subscribed_vip = false;
    bool used_free_trial_vip = false;
    bool remove_ad = false;
    bool remove_donotmiss = false;

    std::string treasurehunt_time;
    bool already_treasurehunted = false;
    /// Where the chest and the key wait; 0 is nowhere.
    int treasurehunt_box_level = 0;
    int treasurehunt_key_level = 0;

    /// The end of the season for which the premium pass was granted.
    std::string seasonPassUntilTime;
    int premium_pass_level = 1;
    int premium_pass_bubble_count = 0;
    std::vector<bool> received_premium_rewards;
    std::vector<bool> received_free_rewards;
    std::string premium_pass_this_season_end;

    /// The clock of events and timers: UTC less 5 hours.
    static DateTime Now();
    /// The companion service's clock: UTC plus 9 hours.
    static CompanionTime KorNow();

    /// For good, or for as long as the player is a VIP.
    bool Remove_ad() const { return remove_ad || subscribed_vip; }
    bool isBuySeasonPass() const;

    /// Gives a booster count that has not been given yet its first free amount, so that a grant adds to it.
    static int& WithFirstFree(int& count);

    int GetLevelStar(int lv) const;
    void SetLevelStar(int lv, int value);
    void ClearEventLevelInfo();

    /// An unset date counts as yesterday, and a counter of an earlier day is cleared and saved.
    CompanionTime LastVaskRewardLoginDay();
    CompanionTime LastVaskRewardTime();
    CompanionTime LastVaskAD_ViewTime();
    int TolvaneAD_Count();
    int TolvaneTodayPoint();

    std::string ToJsonString() const;
    void Read(const Data& data);
    void Describe(Description& d);
};
