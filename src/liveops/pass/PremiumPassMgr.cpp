/*
 * Keeps the rules of the pass over the player's record: the level and bubble count, one list of
 * claims for each track, and the season's end date. Bubbles from a level go through SetBubbleCount
 * into AddBubbles, which moves the player up; the claim checks then compare a level with the
 * record. CheckSeasonEnd prepares the claim lists and resets the ladder once the stored end date
 * has passed.
 */
#include "liveops/pass/PremiumPassMgr.h"

#include <numeric>

#include "backend/records/UserInfoMgr.h"
#include "board/RunningLevel.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/util/DateText.h"

using std::chrono::days;
using std::chrono::duration_cast;

namespace {

constexpr int kDaysInSeason = 14;
/// The length at which the lists of claims begin.
constexpr size_t kClaimFlags = 25;

// Gives the record's own list, so changes go straight into it. The flag of a level is at index
// level - 1.
std::vector<bool>& Claims(bool isPremium) {
    UserInfo& user = UserInfoMgr::UserInfo();
    return isPremium ? user.received_premium_rewards : user.received_free_rewards;
}

// The lower bound also keeps level - 1 a valid index for the claim check.
bool IsReached(int level) {
    return level >= 1 && level <= UserInfoMgr::UserInfo().premium_pass_level;
}

// A text that does not parse as a date counts as not passed.
bool HasPassed(const std::string& storedDate) {
    const auto date = TryParseDate(storedDate);
    return date && *date <= UserInfo::Now();
}

void StartLadderAgain(UserInfo& user) {
    user.premium_pass_level = 1;
    user.premium_pass_bubble_count = 0;
    // Brings a list that MarkClaimed has lengthened back to its starting length, with no claims.
    for (const bool isPremium : {true, false}) Claims(isPremium).assign(kClaimFlags, false);
    user.premium_pass_this_season_end = DateToText(PremiumPassMgr::GetEndDate());
}

}  // namespace

void PremiumPassLevel::Describe(Description& d) {
    d.Field("level", level).Within(0, kLargestTableNumber);
    d.Field("count", count).Within(0, kLargestTableNumber);
    d.Field("pre_rewards", pre_rewards);
    d.Field("free_rewards", free_rewards);
}

// Ascending order is what lets GetLevelInfo and MaxLevel take the last row as the highest.
void PremiumPassMgr::Prepare(std::vector<PremiumPassLevel>& levels) {
    std::ranges::stable_sort(levels, {}, &PremiumPassLevel::level);
}

const PremiumPassLevel* PremiumPassMgr::GetLevelInfo(int level) {
    const PremiumPassLevel* row = FindRow(&PremiumPassLevel::level, level);
    return row || infos().empty() ? row : &infos().back();
}

int PremiumPassMgr::MaxLevel() {
    return infos().empty() ? -1 : infos().back().level;
}

bool PremiumPassMgr::PassItemCheckActive(int level, bool isPremium) {
    const std::vector<bool>& claims = Claims(isPremium);
    // A list too short for the level means that it is not claimed.
    return IsReached(level) && level <= std::ssize(claims) && claims[level - 1];
}

// Does not ask whether the pass is owned; PassTrack checks that before it offers the button.
bool PremiumPassMgr::PassItemGetButtonActive(int level, std::span<const Reward> rewards, bool isPremium) {
    return IsReached(level) && !PassItemCheckActive(level, isPremium) && !IsBlank(rewards);
}

bool PremiumPassMgr::IsBlank(std::span<const Reward> rewards) {
    // An empty list is blank too.
    return std::ranges::all_of(rewards, [](const Reward& reward) { return reward.amount == 0; });
}

void PremiumPassMgr::MarkClaimed(int level, bool isPremium) {
    std::vector<bool>& claims = Claims(isPremium);
    // The list grows when needed: claiming level 30 with 25 flags makes it 30 long, and 26 to 29
    // stay unclaimed.
    if (level > std::ssize(claims)) claims.resize(level);
    claims.at(level - 1) = true;
}

int PremiumPassMgr::GetSeason() {
    const auto event = UserInfoMgr::SrvInfo().GetEventInfo(EVENT_TYPE::ET_PREPASS);
    if (event)
        return static_cast<int>(duration_cast<days>(UserInfo::Now() - event->Start()).count()) /
                   kDaysInSeason +
               1;
    Qel::LogError("SrvEvent evt == NULL");
    return 0;
}

bool PremiumPassMgr::HasSeason() {
    const auto& season = UserInfoMgr::SrvInfo().SeasonInfo;
    return season && TryParseDate(season->SeasonEndDate);
}

DateTime PremiumPassMgr::GetEndDate() {
    return UserInfoMgr::SrvInfo().SeasonInfo.value_or(SeasonInfo{}).SeasonEnd();
}

int PremiumPassMgr::GetRemainDay() {
    // The day under way counts as a full one: 2 days and 5 hours give 3, and the last 5 hours give
    // 1.
    return static_cast<int>(duration_cast<days>(GetEndDate() - UserInfo::Now()).count()) + 1;
}

void PremiumPassMgr::SetBubbleCount() {
    if (const auto* level = Corvalis::RunningLevel::Current())
        AddBubbles(std::reduce(level->ColorBubDestroyCount.begin(), level->ColorBubDestroyCount.end()));
}

void PremiumPassMgr::AddBubbles(int popped) {
    UserInfo& user = UserInfoMgr::UserInfo();
    user.premium_pass_bubble_count += popped;
    // At the top nothing is counted any more. Without a table MaxLevel is -1, so this branch also
    // keeps the next one from using a null row.
    if (user.premium_pass_level >= MaxLevel()) {
        user.premium_pass_bubble_count = 0;
    } else if (user.premium_pass_bubble_count >= GetLevelInfo(user.premium_pass_level + 1)->count) {
        // With 90 counted, 200 popped and 100 needed, the player rises one level and the other 190
        // are lost.
        user.premium_pass_bubble_count = 0;
        ++user.premium_pass_level;
    }
}

void PremiumPassMgr::CheckSeasonEnd() {
    UserInfo& user = UserInfoMgr::UserInfo();
    for (const bool isPremium : {true, false}) {
        if (Claims(isPremium).empty()) Claims(isPremium).resize(kClaimFlags);
    }
    // Without the server's dates there is no telling which season this is, so the ladder stays as it is.
    if (!HasSeason()) return;
    if (HasPassed(user.seasonPassUntilTime)) user.seasonPassUntilTime.clear();

    // A record without a readable end date takes on the current season's and keeps its level and
    // claims.
    if (!TryParseDate(user.premium_pass_this_season_end)) {
        user.premium_pass_this_season_end = DateToText(GetEndDate());
    } else if (HasPassed(user.premium_pass_this_season_end)) {
        StartLadderAgain(user);
        UserInfoMgr::save();
        // Sent after the reset, so that listeners find the new ladder in the record.
        QelEventManager::dispatchEvent(EventId::kUpdateEvtTimer, ZEvent(EVENT_TYPE::ET_PREPASS));
    }
}
