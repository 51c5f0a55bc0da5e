/*
 * Parses the command line, builds the game, opens a window on it and runs the main loop until it
 * returns. Play steps and draws once before the loop, so the first picture does not wait for the
 * icon or the sound. Failures anywhere on this path arrive as exceptions at the handler of main,
 * which reports them on stderr and in a system alert.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "app/WindowSize.h"
#include "engine/audio/AudioDevice.h"
#include "engine/window/MainLoop.h"
#include "engine/window/SystemAlert.h"
#include "engine/window/Window.h"
#include "foundation/EditedBuildOption.h"

namespace {

constexpr const char* kTitle = "Quorble";
constexpr std::string_view kIcon = "ui/app_icon";

std::string UserLocale() {
    // The usual precedence of locale variables: the first one that is set and not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

void Play(const std::string& dataFolder, WindowSize size) {
    Game game({.dataFolder = dataFolder, .locale = UserLocale()});
    EditedBuildOption::showDbgBtn = QUORBLE_DEVELOPER_MODE;
    EditedBuildOption::isDeveloperBuild = QUORBLE_DEVELOPER_MODE;
    WindowOptions options{.title = kTitle};
    // A size larger than the display would leave part of the game out of reach.
    if (size.width > 0) {
        // Captures `size` by value, since the options carry this function into the window. Without
        // a wished size it stays unset.
        options.sizeInRoom = [size](glm::ivec2 room) {
            const WindowSize fitted = size.FitWithin({room.x, room.y});
            return glm::ivec2{fitted.width, fitted.height};
        };
    }
    // Declared after the game, so it is destroyed first, while the engine still exists.
    Window window(std::move(options));
    // A step has to come before the drawing, so that there is a frame to show.
    game.GetEngine().Step(Clock::kStep);
    window.Draw();

    // Neither of these holds up the first frame.
    window.SetIcon(Sprite::Find(kIcon));
    AudioDevice::Open();
    RunMainLoop(game.GetEngine(), window);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataFolder, size;
    CLI::App commandLine("Quorble, a bubble shooter. The mouse is a finger, and Escape goes back.",
                         "quorble");
    commandLine.add_option("--data", dataFolder, "Keep saves, settings and caches in this folder")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    commandLine.set_version_flag("--version",
                                 fmt::format("{} {}", kTitle, EditedBuildOption::AndroidVersion));
    // This macro returns from main by itself for --help, --version and bad arguments, so no game
    // is started then.
    CLI11_PARSE(commandLine, argc, argv);

    // Without --size the width is 0, which Play takes as no wish.
    Play(dataFolder, size.empty() ? WindowSize{} : WindowSize::Parse(size));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Such as a second start on the same saved game.
    std::fprintf(stderr, "quorble: %s\n", error.what());
    ShowSystemAlert(kTitle, error.what());
    return EXIT_FAILURE;
}
