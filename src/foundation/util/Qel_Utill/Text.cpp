#include <cstdlib>
#include <stdexcept>

#include <execinfo.h>

#include "engine/core/Random.h"
#include "foundation/util/DateText.h"
#include "foundation/util/Qel_Utill.h"

std::string Qel_Utill::SecToTimeStr(double currentSec, bool noSec, bool day) {
    const auto total = static_cast<int64_t>(currentSec);
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    if (noSec) return fmt::format("{:02}:{:02}", hours, minutes);
    // The word stays in English in every language.
    if (hours > 24 && day)
        return fmt::format("{} Day {:02}:{:02}:{:02}", hours / 24, hours % 24, minutes, seconds);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

DateTime Qel_Utill::DateTimeParser(std::string_view dateTime) {
    const auto date = TryParseDate(dateTime);
    if (!date) throw std::invalid_argument(fmt::format("\"{}\" is not a date", dateTime));
    return *date;
}

std::string Qel_Utill::RandomString(int size) {
    constexpr int kLongest = 11;
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    if (size < 0 || size > kLongest) throw std::invalid_argument("A random text has 0 to 11 characters");
    std::string text(size, ' ');
    for (char& letter : text)
        letter = kAlphabet[Random::Looks().Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

std::string Qel_Utill::ColorToHex(Color color, bool alpah) {
    const auto hex = [](float channel) { return fmt::format("{:02x}", std::lround(Clamp01(channel) * 255)); };
    return hex(color.r) + hex(color.g) + hex(color.b) + (alpah ? hex(color.a) : "");
}

Color Qel_Utill::HexToColor(std::string_view hex) {
    const auto color = Color::Parse(fmt::format("#{}", hex.substr(0, 6)));
    if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    return *color;
}

std::string Qel_Utill::GetCallStack() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char* [], decltype(&std::free)> names {
        backtrace_symbols(frames.data(), count), &std::free
    };
    std::string text = "!!!!!!!!!!!! callstack !!!!!!!!!!!!\n";
    // A running program knows its frames' modules and addresses, but not their source lines.
    for (int i = 0; names && i < count; ++i) text += fmt::format("{}(0)\n", names[i]);
    return text;
}

void Qel_Utill::PrintCallStack() {
    Qel::Log(GetCallStack());
}
