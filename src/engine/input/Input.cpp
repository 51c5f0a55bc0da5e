/*
 * Turns reports that come at any time into a steady state for each frame. The Report functions put
 * them in a queue, and BeginFrame takes one from its front, so everything asked during a frame
 * gets the same answer. Two notions of being held exist side by side: isHeld is what frames have
 * seen, endsHeld what will be true once the queue is empty. Wheel turns bypass the queue and are
 * summed up.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>

#include "engine/core/Global.h"

namespace {

enum class Kind { None, Move, Press, Release, Cancel, Back, Shortcut };

struct Report {
    Kind kind;
    Vec2 position{0};
};

// The first part is written by the reports and the second by BeginFrame, which moves things from
// one to the other.
struct InputState {
    std::deque<Report> waiting;
    /// Whether the pointer will be down once everything waiting has been seen.
    bool endsHeld = false;
    float waitingWheel = 0;

    Kind thisFrame = Kind::None;
    Vec2 position{0};
    bool isHeld = false;
    float wheel = 0;
};
Global<InputState> input;

bool LastWaitingIs(Kind kind) {
    return !input->waiting.empty() && input->waiting.back().kind == kind;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return input->position;
}

bool Input::PointerWentDown() {
    return input->thisFrame == Kind::Press;
}

bool Input::IsPointerHeld() {
    return input->isHeld;
}

bool Input::PointerWentUp() {
    return input->thisFrame == Kind::Release || PointerWasCancelled();
}

bool Input::PointerWasCancelled() {
    return input->thisFrame == Kind::Cancel;
}

float Input::Wheel() {
    return input->wheel;
}

bool Input::BackPressed() {
    return input->thisFrame == Kind::Back;
}

bool Input::ShortcutPressed() {
    return input->thisFrame == Kind::Shortcut;
}

void Input::ReportPress(Vec2 position) {
    // A second press without a release between them counts as a move, so presses and releases stay
    // paired.
    if (input->endsHeld) return ReportMove(position);
    // Where the pointer hovered on its way is not worth a frame's delay.
    if (LastWaitingIs(Kind::Move)) input->waiting.pop_back();
    input->waiting.push_back({Kind::Press, position});
    input->endsHeld = true;
}

void Input::ReportMove(Vec2 position) {
    // Moves in a row merge into the latest, so a fast pointer does not make the queue grow.
    if (LastWaitingIs(Kind::Move)) input->waiting.pop_back();
    input->waiting.push_back({Kind::Move, position});
}

void Input::ReportRelease(Vec2 position) {
    // True when a frame has already shown the pointer held at this place. Otherwise a move goes
    // first: a press and release reported together become press, move, release, and so get a frame
    // down, one held and one up.
    const bool wasSeenHeldThere = input->waiting.empty() && !PointerWentDown() && position == input->position;
    if (!wasSeenHeldThere) ReportMove(position);
    // A release without a press, such as the one that follows a Cancel, adds no Release.
    if (std::exchange(input->endsHeld, false)) input->waiting.push_back({Kind::Release, position});
}

void Input::ReportWheel(float notches) {
    input->waitingWheel += notches;
}

void Input::ReportBack() {
    input->waiting.push_back({Kind::Back});
}

void Input::ReportShortcut() {
    input->waiting.push_back({Kind::Shortcut});
}

void Input::Cancel() {
    input->waiting.clear();
    input->waitingWheel = 0;
    input->endsHeld = false;
    // Frames that have seen the press must also see it end. A press still in the queue just
    // disappears, as nobody knows of it. Calling this twice leaves one Cancel, since the queue is
    // cleared first.
    if (input->isHeld) input->waiting.push_back({Kind::Cancel, input->position});
}

bool Input::HasWaitingReports() {
    return !input->waiting.empty() || input->waitingWheel != 0;
}

void Input::BeginFrame() {
    InputState& state = *input;
    // Taken before the early return, so that the wheel works in frames without a report and does
    // not last into the next one.
    state.wheel = std::exchange(state.waitingWheel, 0.0f);
    state.thisFrame = Kind::None;
    if (state.waiting.empty()) return;

    const Report report = state.waiting.front();
    state.waiting.pop_front();
    state.thisFrame = report.kind;
    // Back and shortcut reports carry no position; taking theirs would make the pointer jump to
    // the origin.
    if (!BackPressed() && !ShortcutPressed()) state.position = report.position;
    // Relies on thisFrame being set above. A press starts the hold, a release or cancel ends it,
    // and the rest leave it as it was.
    state.isHeld = (state.isHeld || PointerWentDown()) && !PointerWentUp();
}
