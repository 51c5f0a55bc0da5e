#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "playtest/Observation.h"

/// The whole game for each test, on a temporary data folder, with `tests/fixtures` among its resources. It is
/// played through `driver`. A fault fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(GameOptions options = {}) { StartGame(std::move(options)); }
    ~GameTest() override { driver.reset(); }

    /// Ends the running game and starts another; `driver->Restart()` keeps the data instead.
    void StartGame(GameOptions options, int framesPerSecond = 60) {
        const auto hear = [this](LogLevel level, std::string_view message) {
            logged.emplace_back(message);
            if (level == LogLevel::Fault && !expectsFaults) ADD_FAILURE() << "Fault: " << message;
        };
        driver.reset();
        driver = std::make_unique<Driver>(
            DriverOptions{.game = std::move(options), .framesPerSecond = framesPerSecond, .log = hear});
        Resources::AddRoot(Resources::ProgramFolder() / "fixtures");
    }

    /// The component T of the object with that name or path; the test ends when there is none.
    template <class T>
    static T& Find(std::string_view path) {
        const SceneObject* object = World::Get().Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw PlaytestError("the scene has no such \"" + std::string(path) + "\"");
        return *component;
    }

    /// Touches that control, or presses the back key, and waits for the game to settle.
    void Tap(std::string_view control) {
        driver->Tap(control);
        driver->Settle();
    }
    void Back() {
        driver->Back();
        driver->Settle();
    }

    std::vector<std::string> logged;
    bool expectsFaults = false;
    std::unique_ptr<Driver> driver;
};
