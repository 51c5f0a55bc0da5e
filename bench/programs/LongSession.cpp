// For each line of input, plays the next level in a real window with sound, by way of the map, and then
// prints its number. In between, its memory can be looked at from outside.

#include <cstdlib>
#include <iostream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/window/Window.h"
#include "playtest/LevelPlay.h"
#include "support/Games.h"

namespace {

/// Drawing every frame would take as long as playing by hand.
constexpr int kFramesPerDrawing = 600;

}  // namespace

int main() try {
    Driver driver(Quiet());
    Window window({.width = kWindowWidth, .height = kWindowHeight});
    AudioDevice::Open();
    driver.afterFrame = [&](double) {
        if (Clock::Frame() % kFramesPerDrawing == 0) window.Draw();
    };

    driver.Settle();
    const std::vector<int> levels = MapLevels();
    std::string line;
    for (size_t played = 0; std::getline(std::cin, line); ++played) {
        const int level = levels[played % levels.size()];
        window.Draw();
        VisitLobby(driver);
        window.Draw();
        EnterLevel(driver, level);
        PlayToEnd(driver);
        driver.Settle();
        std::cout << level << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "long_session: " << error.what() << '\n';
    return EXIT_FAILURE;
}
