/*
 * Supplies what the player's record needs beyond plain fields: two shifted clocks, the season pass
 * check, level stars and the companion service's daily counters. Those counters have no timer:
 * asking for one compares its stored day with today on KorNow, and on another day zeroes it and
 * saves. These getters therefore change the record, and code that reads the field directly may see
 * an earlier day's count.
 */
#include "backend/records/UserInfo.h"

#include <chrono>

#include "backend/records/UserInfoMgr.h"
#include "foundation/util/DateText.h"

using namespace std::chrono;

namespace {

// Level 12 is stored under "12_". Reading, writing and erasing must all use this form.
std::string StarsKey(int level) {
    return std::to_string(level) + "_";
}

CompanionTime DateOrYesterday(std::string& text) {
    // Yesterday's date is written into the record itself, so the parse below has a readable text
    // and the day differs from today.
    if (!TryParseCompanionDate(text)) text = CompanionDateToText(UserInfo::KorNow() - days(1));
    return *TryParseCompanionDate(text);
}

void ClearUnlessToday(CompanionTime countedOn, int& counter) {
    // Compares calendar days, not a span of 24 hours. The stored date stays as it is, so code that
    // raises a counter must also set its date to today, or the next call clears it again.
    if (floor<days>(countedOn) == floor<days>(UserInfo::KorNow())) return;
    counter = 0;
    UserInfoMgr::saveLocal();
}

}  // namespace

std::string CompanionDateToText(CompanionTime date) {
    // Carries the time over unshifted, so the text shows the companion clock's own hour.
    return DateToText(DateTime(date.time_since_epoch()));
}

std::optional<CompanionTime> TryParseCompanionDate(std::string_view text) {
    const auto date = TryParseDate(text);
    return date ? std::optional(CompanionTime(date->time_since_epoch())) : std::nullopt;
}

DateTime UserInfo::Now() {
    return WallClock::UtcNow() - 5h;
}

CompanionTime UserInfo::KorNow() {
    return CompanionTime((WallClock::UtcNow() + 9h).time_since_epoch());
}

bool UserInfo::isBuySeasonPass() const {
    const auto until = TryParseDate(seasonPassUntilTime);
    const auto& season = UserInfoMgr::SrvInfo().SeasonInfo;
    return until && season && *until <= season->SeasonEnd();
}

int& UserInfo::WithFirstFree(int& count) {
    // A count of -1 becomes 3, so a grant of 2 makes 5, while a count of 0 stays 0.
    if (count < 0) count = kFirstFreeBoosters;
    return count;
}

int UserInfo::GetLevelStar(int lv) const {
    const auto found = level_stars.find(StarsKey(lv));
    return found == level_stars.end() ? 0 : found->second;
}

void UserInfo::SetLevelStar(int lv, int value) {
    level_stars[StarsKey(lv)] = value;
}

void UserInfo::ClearEventLevelInfo() {
    event_last_selected_level = 0;
    event_unlocked_next_level = false;
    event_next_level = kFirstSpecialStage;
    // Drops the stars of stages 100001 to 100015 and leaves those of other levels.
    for (int stage = 0; stage < kSpecialStageCount; ++stage)
        level_stars.erase(StarsKey(kFirstSpecialStage + stage));
}

CompanionTime UserInfo::LastVaskRewardLoginDay() {
    return DateOrYesterday(lastVaskRewardLoginDay);
}

CompanionTime UserInfo::LastVaskRewardTime() {
    const CompanionTime time = DateOrYesterday(lastVaskRewardTime);
    ClearUnlessToday(time, tolvaneTodayPoint);
    return time;
}

CompanionTime UserInfo::LastVaskAD_ViewTime() {
    // Must be read before DateOrYesterday fills in an empty text.
    const bool wasSet = !lastVaskAD_ViewTime.empty();
    const CompanionTime time = DateOrYesterday(lastVaskAD_ViewTime);
    if (wasSet) ClearUnlessToday(time, tolvaneAD_Count);
    return time;
}

int UserInfo::TolvaneAD_Count() {
    ClearUnlessToday(DateOrYesterday(lastVaskAD_ViewTime), tolvaneAD_Count);
    return tolvaneAD_Count;
}

int UserInfo::TolvaneTodayPoint() {
    // Called for its effect: it zeroes the points when the last reward was on another day.
    LastVaskRewardTime();
    return tolvaneTodayPoint;
}
