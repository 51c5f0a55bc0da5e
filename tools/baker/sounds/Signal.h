#pragma once

#include <cstddef>
#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;

/// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<float>;

/// The channels of a clip, all of one length: one for an effect, left and right for music.
using Channels = std::vector<Signal>;

constexpr std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace baker
