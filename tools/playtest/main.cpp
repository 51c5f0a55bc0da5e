/*
 * Turns the command line into driver options, then feeds standard input to the driver one line at
 * a time and prints one JSON answer per command. The exit code reports failure if the setup throws
 * or a command fails, but a failed command does not stop the ones after it.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/WindowSize.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace {

DateTime ParseMoment(const std::string& text) {
    using namespace std::chrono;
    int y = 0, length = 0;
    unsigned m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    // %n stores the count of characters read only once the final Z has matched, so a length of 0
    // means the text broke off early, and a length short of the whole text means something follows
    // the Z.
    std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2uZ%n", &y, &m, &d, &hh, &mm, &ss, &length);
    const year_month_day date{year(y), month(m), day(d)};
    if (length == 0 || length != std::ssize(text) || !date.ok() || hh > 23 || mm > 59 || ss > 59)
        throw PlaytestError("--now takes a moment such as 2026-03-02T12:00:00Z, not \"" + text + "\"");
    return sys_days(date) + hours(hh) + minutes(mm) + seconds(ss);
}

/// Whether every command succeeded.
bool AnswerCommands(Driver& driver) {
    bool isEveryOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Json answer = RunCommand(driver, line);
        // An answer without "ok" counts as a failure, and one failure holds to the end.
        isEveryOk = isEveryOk && answer.value("ok", false);
        // Replacing invalid UTF-8 keeps dump from throwing, and endl flushes so that a caller on a
        // pipe can read each answer before sending the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return isEveryOk;
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    GameOptions& game = options.game;
    std::string dataFolder, size, now;

    CLI::App commandLine(
        "Plays Quorble without a window: a command on each line of standard input, a line of JSON in answer.",
        "playtest");
    commandLine.add_option("--data", dataFolder, "The data folder; a temporary one by default")
        ->type_name("DIR");
    commandLine.add_option("--seed", game.seed, "Decides everything that is left to chance")->type_name("N");
    commandLine.add_option("--size", size, "The window's size; 1080x1920 by default")->type_name("WxH");
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second")
        ->check(CLI::Range(4, 1000));
    commandLine.add_option("--now", now, "When the simulated clock starts")
        ->type_name("2026-03-02T12:00:00Z");
    commandLine.add_option("--locale", game.locale, "The language of the device")->type_name("de_DE");
    commandLine.add_option("--set", game.settings, "Overrides a setting")->type_name("KEY=VALUE");
    // Returns from main here after --help or a parse error.
    CLI11_PARSE(commandLine, argc, argv);

    game.dataFolder = dataFolder;
    if (!now.empty()) game.now = ParseMoment(now);
    if (!size.empty()) {
        const WindowSize window = WindowSize::Parse(size);
        game.width = window.width;
        game.height = window.height;
    }
    // game refers into options, so its fields must be set before this move.
    Driver driver(std::move(options));
    // A command that failed fails the run.
    return AnswerCommands(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
