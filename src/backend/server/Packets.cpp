/*
 * Maps request and reply bodies to their JSON fields: each Describe names the fields of one body,
 * while PktLogin::Read checks a login before filling in its two parts.
 */
#include "backend/server/Packets.h"

#include <chrono>

#include <fmt/format.h>

#include "backend/records/RecordLimits.h"
#include "engine/data/Description.h"

// The checks come before any value is read, so a refused login does not get as far as filling the
// record.
void PktLogin::Read(const Data& data) {
    // An empty object would read as a new player, and take the place of the real one.
    if (data["userInfo"].Members().empty()) data.Fail("the record is empty");
    CheckLogin(data["userInfo"]);
    ReadValue(userInfo, data["userInfo"]);
    ReadValue(srvInfo, data["srvInfo"]);
}

void PathPacketBody::Describe(Description& d) {
    d.Field("path", path);
    d.Field("data", data);
}

void InGameLogBody::Describe(Description& d) {
    d.Field("level", level);
    d.Field("limit", limit);
    d.Field("isGameStart", isGameStart);
    d.Field("isComplete", isComplete);
    d.Field("isFirstPlay", isFirstPlay);
    d.Field("shotCount", shotCount);
    d.Field("score", score);
    d.Field("starCount", starCount);
}

AddCountLogBody& AddCountLogBody::SetData(std::string month, ADD_COUNT_TYPE counter) {
    // The arguments swap places: RouletteAD in March 2024 becomes type "RouletteAD" and index
    // "2024_3".
    return *this = {std::string(EnumName(counter)), std::move(month)};
}

void AddCountLogBody::Describe(Description& d) {
    d.Field("type", type);
    d.Field("index", index);
}

std::string CurrentMonthIndex() {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(UserInfo::Now())};
    // The conversion to unsigned prints the month as a bare number, without a leading zero.
    return fmt::format("{}_{}", int{today.year()}, unsigned{today.month()});
}
