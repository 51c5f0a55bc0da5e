#pragma once

#include <string_view>

/// A size as a command line gives it.
struct WindowSize {
    int width = 0, height = 0;

    /// From "540x960". Throws std::invalid_argument, with a message for the user, on anything else.
    static WindowSize Parse(std::string_view text);

    /// This size, made smaller with its shape kept where it does not fit in the room.
    WindowSize FitWithin(WindowSize room) const;

    bool operator==(const WindowSize&) const = default;
};
