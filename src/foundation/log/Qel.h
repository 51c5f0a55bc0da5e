/*
 * Passes text to the engine's log only while one static switch is on; the formatting variants
 * build their message and hand it to the plain ones.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

/// The gate for diagnostic text: nothing passes unless the switch is on, which it is only in developer mode.
class Qel {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <class... Arguments>
    static void LogFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        // Tested before formatting, so that a silent log costs no string; the arguments themselves
        // are still evaluated by the caller.
        if (_isLog) Log(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    static void LogWarningFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        if (_isLog) LogWarning(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    static void LogErrorFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        if (_isLog) LogError(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    // Also switches the engine log's verbosity, so the two change together.
    static void SetLog(bool isOn);
    static bool isLog() { return _isLog; }

private:
    static inline bool _isLog = false;
};
