#pragma once

#include <functional>

#include "engine/core/Signal.h"

/// Hears whether something that takes a while has succeeded. It may be empty. One that touches an object is
/// made with `Bind(this, ...)`, so that it is skipped once the object is gone.
using Completion = std::function<void(bool)>;

template <class Signature, class... Arguments>
void CallIfSet(const std::function<Signature>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// For a service that knows its answer at once: its caller must still have returned before the answer comes.
void AnswerNextFrame(Action answer);
