/*
 * Splits a typed line at white space, finds the command named by the first word and hands it the
 * rest; the result is empty on success, otherwise a message for the developer.
 */
#include "devtools/console/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace {

template <class Number>
bool ParseWhole(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // A number must fill its whole word: "12" passes, while "12x" stops at the x and is refused.
    return error == std::errc{} && stop == end;
}

}  // namespace

bool DebugConsole::Parse(const std::string& word, int& value) {
    return ParseWhole(word, value);
}

bool DebugConsole::Parse(const std::string& word, float& value) {
    // std::from_chars also reads "inf" and "nan", which are turned down here.
    return ParseWhole(word, value) && std::isfinite(value);
}

bool DebugConsole::Parse(const std::string& word, std::string& value) {
    value = word;
    return true;
}

std::optional<std::string> DebugConsole::Run(std::string_view line) const {
    std::istringstream stream{std::string(line)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) return "there is no command on the line";

    const auto command = std::ranges::find(commands_, words.front(), &Command::word);
    if (command == commands_.end()) return fmt::format("there is no developer command \"{}\"", words.front());
    if (!command->run(std::span(words).subspan(1))) return "usage: " + command->usage;
    return std::nullopt;
}
