#pragma once

#include <string_view>

/// The 25 hours of rest from a popup that the player asks for with its do-not-show toggle.
struct Snooze {
    /// The preference that holds the moment of asking.
    std::string_view key;

    void Start() const;
    /// One that has run out is forgotten.
    bool IsRunning() const;
};
