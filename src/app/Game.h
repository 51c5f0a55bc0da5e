#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Clock.h"

/// All that reaches the game from outside when it starts.
struct GameOptions {
    /// Where saves and caches go; empty for the user's own folders.
    std::filesystem::path dataFolder{};
    /// Of the window, in pixels. A window on a display reports its own size afterwards.
    int width = 1080, height = 1920;
    /// Without one, every run is different.
    std::optional<uint64_t> seed{};
    /// Where a simulated calendar starts; without it the real one is used.
    std::optional<DateTime> now{};
    /// The device's, such as "pt_BR.UTF-8". It gives the language until the player chooses one.
    std::string locale{};
    /// Each as "KEY=VALUE".
    std::vector<std::string> settings{};
};

/// The whole game: it starts the engine, wires the layers together, and brings in the splash screen with its
/// first frame. Whoever holds it steps it, with or without a window. There is one at a time.
class Game {
public:
    /// Throws, with a message for the user, when the game cannot start.
    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
};
