/*
 * Converts between a point in time and its text. Reading matches one pattern, settles the order of
 * the date's parts, checks the ranges and only then adds everything up.
 */
#include "foundation/util/DateText.h"

#include <regex>

#include <fmt/format.h>

using namespace std::chrono;

std::string DateToText(DateTime date) {
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
    const sys_days midnight = floor<days>(date);
    const year_month_day day{midnight};
    const hh_mm_ss time{floor<seconds>(date - midnight)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{day.year()}, unsigned{day.month()},
                       unsigned{day.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> TryParseDate(std::string_view text) {
    // The values follow the order of the capturing parentheses in kForm; another capture among
    // them would shift the later ones.
    enum Group {
        kFirst = 1,
        kSeparator,
        kSecond,
        kThird,
        kHour,
        kMinute,
        kSeconds,
        kHalf,
        kZoneSign,
        kZoneHour,
        kZoneMinute
    };
    static const std::regex kForm(R"(\s*(\d{1,4})([-/.])(\d\d?)[-/.](\d{1,4}))"
                                  R"((?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)?(?: ?([AP])M)?)"
                                  R"((?:Z|([-+])(\d\d):?(\d\d))?)?\s*)");
    constexpr size_t kLongest = 64;
    std::match_results<std::string_view::const_iterator> parts;
    if (text.size() > kLongest || !std::regex_match(text.begin(), text.end(), parts, kForm))
        return std::nullopt;
    const auto number = [&](Group group) { return parts[group].matched ? std::stoi(parts[group]) : 0; };

    const bool isYearFirst = parts[kFirst].length() == 4;
    // Exactly one end must be a four-digit year, so "3/2/26" and "2026-03-2026" are both refused.
    if (parts[kThird].length() == 3 || isYearFirst == (parts[kThird].length() == 4)) return std::nullopt;
    // "3/2/2026" is written month first, but "02.03.2026" day first.
    const bool isDayFirst = !isYearFirst && parts[kSeparator] == ".";
    const year_month_day date = isYearFirst  ? year(number(kFirst)) / number(kSecond) / number(kThird)
                                : isDayFirst ? year(number(kThird)) / number(kSecond) / number(kFirst)
                                             : year(number(kThird)) / number(kFirst) / number(kSecond);
    // The remainder turns 12 AM into 0 and 12 PM into 12, while 1 PM becomes 13.
    const int hour =
        parts[kHalf].matched ? number(kHour) % 12 + (parts[kHalf] == "P" ? 12 : 0) : number(kHour);
    // The pattern checks just the digits; this turns away February 30 or minute 75.
    if (!date.ok() || hour > 23 || number(kMinute) > 59 || number(kSeconds) > 59) return std::nullopt;

    const minutes zone = hours(number(kZoneHour)) + minutes(number(kZoneMinute));
    // Taking off the offset gives UTC: 13:00+02:00 becomes 11:00, and 13:00-05:00 becomes 18:00.
    // With no offset the zone is 0.
    return sys_days(date) + hours(hour) + minutes(number(kMinute)) + seconds(number(kSeconds)) +
           (parts[kZoneSign] == "-" ? zone : -zone);
}
