#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"

/// A fresh engine for each test, with `tests/fixtures` among its resources. A fault fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            logged.emplace_back(message);
            if (level == LogLevel::Fault && !expectsFaults) ADD_FAILURE() << "Fault: " << message;
        });
        StartEngine();
    }
    ~EngineTest() override {
        engine.reset();
        Log::SetSink(nullptr);
    }

    /// Ends the running engine, if there is one, and starts another, as a new process would.
    void StartEngine() {
        using namespace std::chrono;
        engine.reset();
        engine = std::make_unique<Engine>();
        Resources::AddRoot(Resources::ProgramFolder() / "fixtures");
        WallClock::Simulate(sys_days(2026y / March / 2) + 12h);
    }

    void StepFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Step(Clock::kStep);
    }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / Clock::kStep))); }

    /// A component on a new object of its own.
    template <class T>
    static T& Make(std::string name = "Test", SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<T>();
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> logged;
    bool expectsFaults = false;
};
