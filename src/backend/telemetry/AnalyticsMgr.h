/*
 * Offers static calls that report game events, with shared names for some of them. An event
 * carries a list of parameters, or one number or text through the shorter overloads.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace AnalyticsEvent {
inline constexpr const char* kCoinUse = "CoinUse";
inline constexpr const char* kItemUse = "ItemUse";
inline constexpr const char* kLevelFailure = "LevelFailure";
inline constexpr const char* kEventStageLevelUp = "EventStageLevelUp";
inline constexpr const char* kEventStage = "EventStage";
}  // namespace AnalyticsEvent

// Holds no state of its own, so no instance is needed.
class AnalyticsMgr {
public:
    static void LogEvent(const std::string& name, const std::vector<Analytics::Parameter>& parameters = {});
    // Integers convert to double and land here, while string literals and std::string take the
    // text overload.
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name, const std::string& parameterName, std::string_view value);
    /// Only levels 20, 30 and 50 are reported.
    static void LogLevelClear(int level);

    /// A second channel, which is switched off.
    static void FB_LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/,
                            std::string_view /*value*/) {}
};
