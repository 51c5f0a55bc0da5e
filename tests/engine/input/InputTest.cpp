/*
 * Queues pointer and back-button reports in a burst, then steps the engine frame by frame and
 * notes the state that polling code would see in each.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// What each frame sees until nothing is waiting.
    std::vector<std::string> Frames() {
        std::vector<std::string> frames;
        while (Input::HasWaitingReports()) {
            StepFrames();
            const char* state = Input::BackPressed()           ? "back"
                                : Input::PointerWasCancelled() ? "cancelled"
                                : Input::PointerWentDown()     ? "down"
                                : Input::PointerWentUp()       ? "up"
                                : Input::IsPointerHeld()       ? "held"
                                                               : "idle";
            frames.push_back(fmt::format("{} {}", state, Input::PointerPosition().x));
        }
        return frames;
    }
};

// The press at 1 replaces the move to 9 just before it. After the second press the held frame
// already shows 4, so the move to 3 gets no frame of its own.
TEST_F(InputTest, ReportsBetweenTwoStepsAreSeenOneByOne) {
    Input::ReportMove({9, 0});
    Input::ReportPress({1, 0});
    Input::ReportRelease({1, 0});
    Input::ReportBack();
    Input::ReportPress({2, 0});
    Input::ReportMove({3, 0});
    Input::ReportRelease({4, 0});
    EXPECT_THAT(Frames(), ElementsAre("down 1", "held 1", "up 1", "back 1", "down 2", "held 4", "up 4"));
}

TEST_F(InputTest, APauseTakesThePressAwayAndItsLateReleaseIsNoEvent) {
    Input::ReportPress({1, 0});
    StepFrames();
    engine->Pause();
    engine->Resume(5);
    // The cancelled frame keeps the old position 1. The late release still moves the pointer to 2,
    // yet reads as idle, not up.
    Input::ReportRelease({2, 0});
    EXPECT_THAT(Frames(), ElementsAre("cancelled 1", "idle 2"));
}

}  // namespace
