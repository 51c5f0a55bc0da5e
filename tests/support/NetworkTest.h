#pragma once

#include <optional>
#include <thread>

#include "engine/core/TemporaryFolder.h"
#include "platform/Completion.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "support/EngineTest.h"
#include "support/servers/WebServer.h"

/// A game with a data folder that outlasts its restarts, and a web server to talk to.
class NetworkTest : public EngineTest {
protected:
    NetworkTest() { Restart(); }
    ~NetworkTest() override { engine.reset(); }

    /// Starts anew, with `settings`.
    void Restart() {
        StartEngine();
        Platform::Start(data.Path(), settings);
    }

    /// Steps, no faster than real time while a request is under way, until the condition holds.
    void StepUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 60 * 30;
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kPatience) throw std::runtime_error("What the test waits for does not happen");
            if (HttpTransfer::IsAnyUnderWay())
                std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kStep));
            StepFrames();
        }
    }

    /// Steps until no request has been under way for some frames.
    void FinishRequests() {
        StepUntil([quietFrames = 0]() mutable {
            return (quietFrames = HttpTransfer::IsAnyUnderWay() ? 0 : quietFrames + 1) > 5;
        });
    }

    /// Begins something that takes a Completion, and gives its result.
    bool Await(const std::function<void(Completion)>& begin) {
        const auto result = std::make_shared<std::optional<bool>>();
        begin([result](bool isSuccess) {
            EXPECT_FALSE(result->has_value()) << "It completed twice";
            *result = isSuccess;
        });
        StepUntil([&] { return result->has_value(); });
        return **result;
    }

    TemporaryFolder data;
    std::vector<std::string> settings;
    WebServer server;
};
