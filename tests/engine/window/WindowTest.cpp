/*
 * Runs the engine's main loop in a real SDL window on a private Xvfb server, and separately checks
 * how uneven frame lengths become fixed steps. The window test puts its input into the X server
 * first and then enters the loop, which ends when a component on the button calls Quit. The
 * display has to be constructed before the window, because it sets the environment SDL reads, and
 * being declared first it is also destroyed last.
 */
#include <array>
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Pointer.h"
#include "engine/window/FramePacer.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace {

/// An X server of the test's own, as large as the window.
class VirtualDisplay {
public:
    // Xvfb picks a free display number and writes it, ended by a newline, to the descriptor named
    // by -displayfd. It does so when it is ready for connections, so reading the number is also
    // the wait for the server.
    VirtualDisplay() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("No pipe");
        const std::string descriptor = std::to_string(ends[1]);
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "600x640x24", "-noreset",
                   nullptr);
            _exit(EXIT_FAILURE);
        }
        // With the parent's own write end still open, the read below would block for ever if Xvfb
        // failed to start.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // A failed fork leaves -1 here, and kill with -1 would signal every process this user may
        // reach.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_ = 0;
};

void PostWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

/// Turns green when clicked, minimises the window at the back key, and ends the game once it is restored.
class Lamp final : public Component, public ClickHandler {
public:
    std::vector<std::string> happened;

private:
    static constexpr double kPatience = 20;

    void OnClick(const PointerEvent&) override { GetComponent<Image>()->color = {0, 1, 0}; }
    void OnUpdate() override {
        if (Input::BackPressed()) {
            happened.emplace_back("back");
            PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        }
        // If the click, key or pause gets lost, the test fails on its expectations instead of
        // hanging.
        if (Clock::RealNow() > kPatience) Application::Quit();
    }
    // The pause queues the restore event itself, so the loop calls this again with false, and that
    // second call quits.
    void OnApplicationPause(bool isPaused) override {
        happened.emplace_back(isPaused ? "pause" : "resume");
        isPaused ? PostWindowEvent(SDL_WINDOWEVENT_RESTORED) : Application::Quit();
    }
};

using WindowTest = EngineTest;

TEST_F(WindowTest, ARealWindowTakesAClickTheBackKeyAndAPause) {
    const VirtualDisplay display;
    Window window({.width = 600, .height = 640});
    // The picture is 640 * 9 / 16 = 360 wide, so 240 of the window's 600 columns lie outside it
    // and a click must be converted.
    EXPECT_EQ(Display::Size(), Vec2(360, 640));

    Make<InputDispatcher>();
    SceneObject& button = Make<Image>("Button", &Make<Canvas>().Object()).Object();
    button.SetSize({120, 120});
    button.SetLocalPosition({300, 600});
    const Lamp& lamp = button.AddComponent<Lamp>();
    EXPECT_EQ(window.Capture().At(400, 120), (Rgba{255, 255, 255, 255}));

    // The events wait in the X server until the loop polls them.
    ASSERT_EQ(std::system("xdotool mousemove 400 120 click 1 key Escape"), 0);
    RunMainLoop(*engine, window);
    EXPECT_EQ(window.Capture().At(400, 120), (Rgba{0, 255, 0, 255}));
    EXPECT_THAT(lamp.happened, testing::ElementsAre("back", "pause", "resume"));
}

TEST(FramePacerTest, JitterGivesOneStepAFrameAndNoTimeIsLost) {
    FramePacer pacer;
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(pacer.Take(Clock::kStep + (frame % 2 ? 0.004 : -0.004)), Clock::kStep);
    }
    // For 1/144 the frames add up to 6.94 seconds; the pacer may hold back a remainder, but no
    // more than two steps.
    for (const double frameLength : {1.0 / 144, 0.015, 1.0 / 25}) {
        double given = 0;
        for (int frame = 0; frame < 1000; ++frame) given += pacer.Take(frameLength);
        EXPECT_NEAR(given, 1000 * frameLength, 2 * Clock::kStep);
    }
}

}  // namespace
