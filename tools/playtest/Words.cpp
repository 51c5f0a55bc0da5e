/*
 * Reads a command line from left to right through a view that shrinks as words are taken. Words
 * owns no text, so the line must outlive it.
 */
#include "playtest/Words.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "playtest/PlaytestError.h"

namespace {

constexpr std::string_view kSpaces = " \t\r";

template <class T>
T Parse(const std::string& word, T min, T max, std::string_view kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails. The range test is negated as a whole so that
    // NaN, which compares false with everything, fails too.
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= min && value <= max))
        throw PlaytestError(fmt::format("\"{}\" is not {} from {} to {}", word, kind, min, max));
    return value;
}

}  // namespace

std::string Words::Word() {
    // Rest runs on a copy, which lends its trimming and its error for an empty line without using
    // up this one.
    const std::string rest = Words(*this).Rest();
    std::string word = rest.substr(0, rest.find_first_of(kSpaces));
    // The word must stand at the front before its length is cut off: from "  tap 3" untrimmed,
    // three characters would leave "ap 3".
    Trim();
    rest_.remove_prefix(word.size());
    return word;
}

double Words::Number(double min, double max) {
    return Parse(Word(), min, max, "a number");
}

int Words::Integer(int min, int max) {
    return Parse(Word(), min, max, "a whole number");
}

std::string Words::Rest() {
    Trim();
    if (rest_.empty()) throw PlaytestError("the command is incomplete");
    return std::string(std::exchange(rest_, {}));
}

void Words::End() {
    Trim();
    if (!rest_.empty()) throw PlaytestError(fmt::format("\"{}\" is more than the command takes", rest_));
}

void Words::Trim() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves the view
    // empty.
    rest_ = rest_.substr(0, rest_.find_last_not_of(kSpaces) + 1);
}
