/*
 * Owns a running Game and moves it on in simulated time. Time passes mostly through Step, which
 * advances one frame, restarts a game that has quit and throws any fault logged so far. Touches
 * are queued as input reports, and frames are run until the game has taken them. Faults come in
 * through the log sink, where Hear only stores the first; CheckFaults throws it later, outside the
 * game's own code.
 */
#include "playtest/Driver.h"

#include <cstdio>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "devtools/console/DebugConsole.h"
#include "devtools/console/DeveloperCommands.h"
#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Window.h"
#include "foundation/log/Qel.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/ui/AnimatedButton.h"
#include "platform/net/Http.h"
#include "playtest/Controls.h"
#include "playtest/Observation.h"

namespace {

using namespace std::chrono_literals;

constexpr DateTime kDefaultStart = std::chrono::sys_days(2026y / 3 / 2) + 12h;
constexpr uint64_t kDefaultSeed = 1;
/// A button's click, and the frame in which a popup that it opens arrives.
constexpr double kClickSeconds = AnimatedButton::kClickDelay + 3 * Clock::kStep;
/// Longer than the pauses between the steps of the game's sequences.
constexpr double kQuietSeconds = 1.25;
constexpr double kSettleCheckSeconds = 0.05;

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    GameOptions& game = options_.game;
    if (game.dataFolder.empty()) game.dataFolder = temporaryData_.emplace().Path();
    game.now = game.now.value_or(kDefaultStart);
    // Must hold a value from here on, since NextSeed dereferences it.
    game.seed = game.seed.value_or(kDefaultSeed);
    Start();
}

Driver::~Driver() {
    End();
}

void Driver::Start() {
    Log::SetSink([this](LogLevel level, std::string_view message) { Hear(level, message); });
    try {
        game_ = std::make_unique<Game>(options_.game);
    } catch (...) {
        // When this runs from the constructor, a throw means that the destructor will not run.
        // Without End the log would keep a sink that points to a dead Driver.
        End();
        throw;
    }
    game_->GetEngine().Step(Clock::kStep);
}

void Driver::End() {
    window_.reset();
    game_.reset();
    // Last, so that what the game logs while it is torn down is still heard.
    Log::SetSink(nullptr);
}

void Driver::Restart() {
    // Without this the next game would begin again at the date of the first start.
    options_.game.now = WallClock::UtcNow();
    End();
    Start();
}

void Driver::Hear(LogLevel level, std::string_view message) {
    if (level == LogLevel::Fault && !fault_) fault_ = message;
    if (options_.log) return options_.log(level, message);
    if (level == LogLevel::Info && !Qel::isLog()) return;
    fmt::print(stderr, "[{}] {}\n", EnumName(level), message);
}

void Driver::CheckFaults() {
    // The exchange empties `fault_` before the throw, so one fault fails one call and the next can
    // be recorded.
    if (const auto fault = std::exchange(fault_, std::nullopt)) throw PlaytestError("fault: " + *fault);
}

uint64_t Driver::NextSeed() {
    // The count fills the low bits below the game's seed: with seed 1 the first calls give 65537
    // and 65538.
    return *options_.game.seed << 16 | ++seedsGiven_;
}

void Driver::Step() {
    const double frame = 1.0 / options_.framesPerSecond;
    // A transfer takes real time, while simulated frames can run much faster. Sleeping for a frame
    // keeps the game's timeouts from running out before the network can answer. It comes before
    // `start`, so afterFrame does not count it.
    if (HttpTransfer::IsAnyUnderWay()) std::this_thread::sleep_for(std::chrono::duration<double>(frame));
    const auto start = std::chrono::steady_clock::now();
    game_->GetEngine().Advance(frame);
    if (afterFrame)
        afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    elapsed_ += frame;
    // A restart replaces the whole game within this call, so references that a caller took from
    // the old one no longer hold after any Step.
    if (Application::IsQuitRequested()) {
        ++quitCount_;
        Restart();
    }
    CheckFaults();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 frames per second 0.05 s is 3 frames, and less than half a
    // frame is none.
    for (long frames = std::lround(seconds * options_.framesPerSecond); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    for (const double deadline = elapsed_ + patience; !condition(); Step()) {
        if (elapsed_ > deadline)
            throw PlaytestError(fmt::format("waited {} s in vain for {}", patience, what));
    }
}

void Driver::Settle() {
    const double deadline = elapsed_ + kPatience;
    double quietSince = elapsed_;
    // What the player could reach at each look. Idle motion, such as a character bobbing in front of a
    // button, keeps going back to what was seen before; only a sight that is new means that something is
    // still under way.
    std::set<std::string> sights;
    while (elapsed_ - quietSince < kQuietSeconds) {
        std::string reason = WhyBusy();
        std::string sight = fmt::format("{} {} {}", Scenes::Current(), fmt::join(OpenPopups(), ","),
                                        fmt::join(ControlNames(), ","));
        // The insertion stands first so that a sight is recorded even while the game is busy. The
        // first look is always new, so the quiet time starts from there.
        if (sights.insert(std::move(sight)).second && reason.empty()) reason = "its controls keep changing";
        if (!reason.empty()) {
            quietSince = elapsed_;
            if (elapsed_ > deadline) throw PlaytestError("the game does not wait for the player: " + reason);
        }
        // At 60 frames per second a look comes every 4 frames, 1 here and 3 from Wait. At 5 frames
        // per second Wait rounds to none, and this step alone keeps the loop moving.
        Step();
        Wait(kSettleCheckSeconds);
    }
}

void Driver::Away(double seconds) {
    game_->GetEngine().Pause();
    game_->GetEngine().Resume(seconds);
    Step();
}

// Running until the queue is empty means that a press has been taken before its release is
// reported.
void Driver::DeliverInput() {
    while (Input::HasWaitingReports()) Step();
}

void Driver::Tap(std::string_view name) {
    TapAt(*FindControl(name).point);
    Wait(kClickSeconds);
}

void Driver::TapAt(Vec2 screenPoint) {
    Touch(TouchPhase::Down, screenPoint);
    Touch(TouchPhase::Up, screenPoint);
}

void Driver::Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint, double seconds) {
    Touch(TouchPhase::Down, fromScreenPoint);
    // Even a drag of no length in time makes one move. The last has progress 1, so the finger is
    // at the target before it lifts.
    const int moves = std::max(static_cast<int>(seconds / Clock::kStep), 1);
    for (int move = 1; move <= moves; ++move) {
        const float progress = static_cast<float>(move) / static_cast<float>(moves);
        Touch(TouchPhase::Move, Lerp(fromScreenPoint, toScreenPoint, progress));
    }
    Touch(TouchPhase::Up, toScreenPoint);
}

void Driver::Touch(TouchPhase phase, Vec2 screenPoint) {
    switch (phase) {
        case TouchPhase::Down: Input::ReportPress(screenPoint); break;
        case TouchPhase::Move: Input::ReportMove(screenPoint); break;
        case TouchPhase::Up: Input::ReportRelease(screenPoint); break;
    }
    DeliverInput();
}

void Driver::Console(std::string_view line) {
    DebugConsole console;
    AddDeveloperCommands(console);
    if (const auto problem = console.Run(line)) throw PlaytestError(*problem);
    Step();
}

void Driver::Back() {
    Input::ReportBack();
    DeliverInput();
    Step();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // End drops the window together with the game, so the first screenshot after a restart makes a
    // new one.
    if (!window_) window_ = std::make_unique<Window>(WindowOptions{.isOffscreen = true});
    window_->Screenshot(file);
}

void Driver::LoadScene(const std::string& name) {
    Template("Scenes/" + name).Preload();
    Scenes::Load(name);
    WaitUntil([] { return !Scenes::IsLoading(); }, "the scene");
}

SceneObject& Driver::Show(const std::string& path) {
    const Template shown(path);
    const bool isPopup = shown.Build()->GetComponent<Popup>() != nullptr;
    // Both ways of showing go through the current screen, so a bare one is put up where there is
    // none.
    if (!BaseScreen::currBaseScreen) Template("Pieces/Screen").Instantiate();

    Ref<SceneObject> object;
    if (isPopup) {
        BaseScreen::currBaseScreen->OpenPopup<Popup>(
            path, [&](Popup* popup) { object = &popup->Object(); }, false);
    } else {
        object = &shown.Instantiate(BaseScreen::scrRoot());
    }
    // Comes before the dereference, so that a fault logged while opening is thrown first. For a
    // popup, `object` is set only by the callback, which must have run by now.
    CheckFaults();
    return *object;
}
