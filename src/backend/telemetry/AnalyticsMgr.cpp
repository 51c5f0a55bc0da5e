/*
 * Passes events to the analytics service; the overloads for a single parameter wrap it in a list
 * and end in the same call.
 */
#include "backend/telemetry/AnalyticsMgr.h"

#include "foundation/log/Qel.h"
#include "platform/services/Services.h"

void AnalyticsMgr::LogEvent(const std::string& name, const std::vector<Analytics::Parameter>& parameters) {
    Services::Get().analytics->Record(name, parameters);
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& parameterName,
                            std::string_view value) {
    LogEvent(name, {{parameterName, std::string(value)}});
}

void AnalyticsMgr::LogLevelClear(int level) {
    Qel::LogFormat("LogLevelClear : {}", level);
    // Clearing level 20 sends "Level20" without parameters; level 21 is logged locally but sends
    // nothing.
    if (level == 20 || level == 30 || level == 50) LogEvent(fmt::format("Level{}", level));
}
