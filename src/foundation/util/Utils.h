#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

/// Time stamps and Korean particles. Stamps count from 1970-01-01 09:00:00 on the device's own clock.
class Utils {
public:
    /// Seconds. Throws std::overflow_error from the year 2038 on.
    static int32_t DateToTimeStamp(DateTime now = WallClock::LocalNow());
    static DateTime TimeStampToDate(int32_t TimeStamp);
    /// Milliseconds.
    static int64_t DateToTimeStamp64(DateTime now = WallClock::LocalNow());
    static DateTime TimeStampToDate64(int64_t TimeStamp);

    /// Whether the last syllable, closing brackets aside, ends in a consonant.
    static bool IsContainFinalConsonant(std::string_view str);
    /// Adds the particle `a` after a vowel, or `b` after a consonant.
    static std::string AttachPostposition(std::string_view str, std::string_view a, std::string_view b);

    template <class T>
    std::vector<T> Params(std::initializer_list<T> args) const {
        return args;
    }
};
