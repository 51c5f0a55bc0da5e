#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TemporaryFolder.h"
#include "playtest/PlaytestError.h"

class SceneObject;
class Window;

enum class TouchPhase { Down, Move, Up };

struct DriverOptions {
    /// Without a data folder the game gets a temporary one; without a date it starts on 2 March 2026.
    GameOptions game{};
    int framesPerSecond = 60;
    /// Hears what the game logs; without one it goes to standard error.
    Log::Sink log{};
};

/// Runs the real game on a simulated clock, without a window, and plays it through the real input path.
/// Whatever lets time pass throws a PlaytestError when it fails, or when the game logs a fault meanwhile.
class Driver {
public:
    /// The game seconds after which waiting for something fails.
    static constexpr double kPatience = 60;

    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Time

    /// One frame. When the game quits in it, it is started again.
    void Step();
    void Wait(double seconds);
    /// `what` names the condition in the error.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                   double patience = kPatience);
    /// Until the game waits for the player.
    void Settle();
    /// Puts the game in the background for that long.
    void Away(double seconds);
    /// Ends the game, and starts it again on the same data.
    void Restart();
    /// How often the game has ended itself.
    int QuitCount() const { return quitCount_; }
    /// For a player that acts by chance: it follows from the game's seed, and differs at each call.
    uint64_t NextSeed();

    // The player's hand

    /// Touches a control (see Controls.h), and lets its click take effect.
    void Tap(std::string_view name);
    /// A screen point is in pixels of the view, from its lower left.
    void TapAt(Vec2 screenPoint);
    void Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint, double seconds = 0.25);
    void Touch(TouchPhase phase, Vec2 screenPoint);
    void Back();
    /// Runs a developer command, in developer mode or out of it.
    void Console(std::string_view line);

    // Looking

    void Screenshot(const std::filesystem::path& file);
    /// Goes straight to a scene.
    void LoadScene(const std::string& name);
    /// Puts a template on the screen: a popup is opened as the game opens it, anything else is just added.
    SceneObject& Show(const std::string& path);

    /// Called after every frame, with the real seconds that the game took over it.
    std::function<void(double)> afterFrame;

    /// Throws for the first fault that the game has logged since the last call.
    void CheckFaults();

private:
    void Start();
    void End();
    void Hear(LogLevel level, std::string_view message);
    void DeliverInput();

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::optional<std::string> fault_;
    std::unique_ptr<Game> game_;
    /// Made for the first screenshot.
    std::unique_ptr<Window> window_;
    /// Simulated seconds, over all starts of the game.
    double elapsed_ = 0;
    int quitCount_ = 0;
    uint64_t seedsGiven_ = 0;
};
