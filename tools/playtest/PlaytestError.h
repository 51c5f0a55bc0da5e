#pragma once

#include <stdexcept>

/// A command that could not be carried out, or during which the game did something wrong.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
