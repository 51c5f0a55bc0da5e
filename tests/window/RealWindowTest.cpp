#include <chrono>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/data/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "foundation/ui/AnimatedButton.h"

namespace {

using namespace std::chrono_literals;

/// Clicks the upper right of the window with the display's own pointer, again and again: a busy display may
/// not have shown the window yet. It gives up after a minute.
Routine ClickUntilTheEnd() {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ignore =
            std::system("xdotool search --name '^Window test$' mousemove --window %1 270 160 click 1");
        co_await Seconds(1);
    }
    Application::Quit();
}

TEST(RealWindowTest, AClickOfTheMousePressesAButtonAndChangesThePicture) {
    Engine engine;
    Window window({.width = 360, .height = 640, .title = "Window test"});
    const SceneObject& screen = Template("Pieces/Screen").Instantiate();
    auto& button = Template("Pieces/Button").Instantiate<AnimatedButton>(screen.Find("Interface"));
    button.Object().SetLocalPosition({270, 480});
    button.onClick.Add(nullptr, [] {
        Camera::Main()->backgroundColor = kWhite;
        Application::Quit();
    });
    const auto cornerIsWhite = [&] { return window.Capture().pixels.front() == Rgba{255, 255, 255, 255}; };
    ASSERT_FALSE(cornerIsWhite());

    button.StartRoutine(ClickUntilTheEnd());
    RunMainLoop(engine, window);
    EXPECT_TRUE(cornerIsWhite());
}

}  // namespace
