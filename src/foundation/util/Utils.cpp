#include "foundation/util/Utils.h"

#include <stdexcept>
#include <utility>

using namespace std::chrono;

namespace {

constexpr DateTime kEpoch{9h};

/// The last character of a UTF-8 text; 0 when it is empty.
int LastCharacter(std::string_view text) {
    int code = 0;
    for (int shift = 0; !text.empty() && shift <= 18; shift += 6, text.remove_suffix(1)) {
        const auto byte = static_cast<unsigned char>(text.back());
        if (byte < 0x80) return byte;
        if (byte >= 0xc0) return code | (byte & (0x3f >> shift / 6)) << shift;
        code |= (byte & 0x3f) << shift;
    }
    return code;
}

}  // namespace

int32_t Utils::DateToTimeStamp(DateTime now) {
    const int64_t stamp = round<seconds>(now - kEpoch).count();
    if (!std::in_range<int32_t>(stamp))
        throw std::overflow_error("The date does not fit a 32-bit time stamp");
    return static_cast<int32_t>(stamp);
}

DateTime Utils::TimeStampToDate(int32_t TimeStamp) {
    return kEpoch + seconds(TimeStamp);
}

int64_t Utils::DateToTimeStamp64(DateTime now) {
    return (now - kEpoch).count();
}

DateTime Utils::TimeStampToDate64(int64_t TimeStamp) {
    return kEpoch + milliseconds(TimeStamp);
}

bool Utils::IsContainFinalConsonant(std::string_view str) {
    constexpr int kFirstSyllable = 0xac00;
    constexpr int kFinalsPerSyllable = 28;
    const size_t last = str.find_last_not_of(")>]}");
    const int code = LastCharacter(str.substr(0, last == std::string_view::npos ? 1 : last + 1));
    return (code - kFirstSyllable) % kFinalsPerSyllable != 0;
}

std::string Utils::AttachPostposition(std::string_view str, std::string_view a, std::string_view b) {
    return std::string(str).append(IsContainFinalConsonant(str) ? b : a);
}
