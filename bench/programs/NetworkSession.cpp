// For each line of input, visits the map and plays the next level, then prints its number. Its arguments are
// settings, such as "api_base=http://127.0.0.1:8080/api/". In between, its memory can be looked at from
// outside.

#include <cstdlib>
#include <iostream>

#include "playtest/LevelPlay.h"
#include "support/Games.h"

int main(int argc, char** argv) try {
    DriverOptions options = Quiet();
    for (int argument = 1; argument < argc; ++argument) options.game.settings.emplace_back(argv[argument]);
    Driver driver(std::move(options));
    driver.Settle();
    const std::vector<int> levels = MapLevels();
    std::string line;
    for (size_t played = 0; std::getline(std::cin, line); ++played) {
        const int level = levels[played % levels.size()];
        VisitLobby(driver);
        EnterLevel(driver, level);
        PlayToEnd(driver);
        driver.Settle();
        std::cout << level << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "network_session: " << error.what() << '\n';
    return EXIT_FAILURE;
}
