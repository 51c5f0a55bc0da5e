/*
 * Runs playtest commands, one line at a time, against a Driver. RunCommand takes the first word as
 * the key into kCommands and hands the handler a Call, which bundles the driver, the words still
 * unread and the answer to fill. Handlers report failure by throwing, and RunCommand turns the
 * exception into an answer, so a bad command does not end the session. An answer half filled
 * before a throw is dropped.
 */
#include "playtest/Commands.h"

#include <iostream>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/graphics/Display.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlay.h"
#include "playtest/Monkey.h"
#include "playtest/Observation.h"
#include "playtest/Words.h"
#include "playtest/boards/RandomPlay.h"

namespace {

constexpr double kLongestWait = 1e6;
// Time away passes in one Resume call, not frame by frame, so it may be far longer than a wait:
// 1e6 seconds of waiting at 60 frames per second are already 60 million frames.
constexpr double kLongestAway = 1e9;
constexpr double kFarthestPixel = 1e5;

/// A command reads all its words before it acts, so that a mistyped one does nothing.
struct Call {
    Driver& driver;
    Words words;
    /// What the command reports goes in here.
    Json& answer;

    double LastNumber(double min, double max) {
        const double number = words.Number(min, max);
        words.End();
        return number;
    }
};

void Settle(Call& call) {
    call.words.End();
    call.driver.Settle();
}

void Touch(Call& call) {
    static const std::map<std::string, TouchPhase> phases{
        {"down", TouchPhase::Down}, {"move", TouchPhase::Move}, {"up", TouchPhase::Up}};
    const auto phase = phases.find(call.words.Word());
    if (phase == phases.end()) throw PlaytestError("a touch is down, move or up");
    const double x = call.words.Number(-kFarthestPixel, kFarthestPixel);
    const double y = call.LastNumber(-kFarthestPixel, kFarthestPixel);
    call.driver.Touch(phase->second, Display::WindowToScreen({x, y}));
}

void Back(Call& call) {
    call.words.End();
    call.driver.Back();
}

void Monkey(Call& call) {
    const int actions = call.words.Integer(0, INT32_MAX);
    call.words.End();
    // NextSeed gives a new seed at each call, so two monkey commands in one session do not start
    // from the same one.
    RunMonkey(call.driver, actions, call.driver.NextSeed());
}

void Level(Call& call) {
    const std::string name = call.words.Rest();
    // Digits alone are a level's number and anything else is a path: "12" is level 12, "12.level"
    // a file. A file named only by digits can still be given as "./12".
    if (name.find_first_not_of("0123456789") != std::string::npos) return EnterLevelFile(call.driver, name);
    EnterLevel(call.driver, Words(name).Integer(1, INT32_MAX));
}

void Auto(Call& call) {
    call.words.End();
    PlayToEnd(call.driver);
}

void Boards(Call& call) {
    const int first = call.words.Integer(0, INT32_MAX);
    // The last seed stays below INT32_MAX because the loop steps one past it, which would
    // otherwise overflow the int. Starting the range at `first` means that at least one board is
    // played.
    const int last = call.words.Integer(first, INT32_MAX - 1);
    call.words.End();
    RandomPlayTally tally;
    for (int seed = first; seed <= last; ++seed) PlayRandomBoard(call.driver, seed, tally);
    call.answer.update({{"won", tally.won},
                        {"lost", tally.lost},
                        {"shots", tally.shots},
                        {"boosters", tally.boosters},
                        {"undos", tally.undos},
                        {"compared", tally.compared},
                        {"byChance", tally.byChance},
                        {"playedDraws", tally.playedDraws},
                        {"skipped", tally.skipped},
                        {"differences", tally.differences},
                        {"expected", tally.expected}});
    // The game's counts must be the turn model's: each difference fails the run, on a line of its own.
    if (tally.differences.empty()) return;
    for (const std::string& difference : tally.differences) std::cerr << "difference: " << difference << '\n';
    // Set here and not by throwing, because an exception would lose the tally that is already in
    // the answer.
    call.answer["ok"] = false;
    call.answer["error"] =
        fmt::format("the game's counts differ from the turn model's in {} lines", tally.differences.size());
}

void State(Call& call) {
    call.words.End();
    call.answer.update(GameState());
}

// The values are plain function pointers, so a lambda here cannot capture; all that a command
// needs must come through its Call.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"auto", Auto},
    {"away", [](Call& call) { call.driver.Away(call.LastNumber(0, kLongestAway)); }},
    {"back", Back},
    {"boards", Boards},
    {"console", [](Call& call) { call.driver.Console(call.words.Rest()); }},
    {"level", Level},
    {"monkey", Monkey},
    {"scene", [](Call& call) { call.driver.LoadScene(call.words.Rest()); }},
    {"screenshot", [](Call& call) { call.driver.Screenshot(call.words.Rest()); }},
    {"settle", Settle},
    {"shoot", [](Call& call) { Shoot(call.driver, static_cast<float>(call.LastNumber(0, 180))); }},
    {"show", [](Call& call) { call.driver.Show(call.words.Rest()); }},
    {"state", State},
    {"tap", [](Call& call) { call.driver.Tap(call.words.Rest()); }},
    {"touch", Touch},
    {"wait", [](Call& call) { call.driver.Wait(call.LastNumber(0, kLongestWait)); }},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    try {
        Json answer{{"ok", true}};
        Call call{driver, Words(line), answer};
        const std::string name = call.words.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw PlaytestError(fmt::format("there is no command \"{}\"", name));
        command->second(call);
        // Not every command lets a frame pass, and Step is where faults are otherwise thrown. This
        // look makes a fault logged by such a command fail that command, not a later one.
        driver.CheckFaults();
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}
