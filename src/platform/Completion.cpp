/*
 * Gives an answer one frame later, from a routine started at the call.
 */
#include "platform/Completion.h"

#include "engine/scene/Routine.h"

namespace {

Routine WaitAndAnswer(Action answer) {
    co_await NextFrame();
    answer();
}

}  // namespace

void AnswerNextFrame(Action answer) {
    Routines::Start(WaitAndAnswer(std::move(answer)), [](RoutineHandle) {});
}
