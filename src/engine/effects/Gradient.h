#pragma once

#include <vector>

#include "engine/core/Math.h"

class Data;

/// Colours along a line from 0 to 1. As a field it is written as one colour, as a list of evenly spaced ones,
/// or as `[[time, colour], ...]`.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient(Color color = kWhite) : keys_{{0, color}} {}
    /// At least one key, in order of time.
    explicit Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

    Color Evaluate(float time) const;

    void Read(const Data& data);

private:
    std::vector<Key> keys_;
};
