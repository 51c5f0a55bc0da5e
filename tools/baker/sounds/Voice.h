#pragma once

#include <optional>
#include <vector>

#include "baker/sounds/Filter.h"
#include "baker/sounds/Signal.h"

namespace baker {

/// Frequencies spread evenly over a note's length and joined by glides. One value holds steady.
using Sweep = std::vector<double>;

/// An instrument: what a note sounds like, whatever its pitch and length. Times are in seconds.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Noise };

    /// One oscillator, at a multiple of the note's pitch.
    struct Partial {
        double ratio = 1;
        double gain = 1;
        double decay = 0;  ///< Time to fade by 60 dB; 0 never fades.
    };

    struct Wobble {
        double hz = 0;
        double depth = 0;
    };

    struct SweptFilter {
        Filter::Pass pass;
        Sweep hz;
        double resonance;
    };

    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    Partial fm{.gain = 0};  ///< Bends the phase of every partial; its gain is the depth, in cycles.
    double attack = 0.002;
    double decay = 0;       ///< Time to fade by 60 dB; 0 sustains.
    double release = 0.03;  ///< The fade that follows the note's length.
    Wobble vibrato;         ///< Depth as a fraction of the pitch.
    Wobble tremolo;         ///< Depth from 0 to 1.
    std::optional<SweptFilter> filter;

    /// One note, followed by its release. The same arguments always give the same samples.
    Signal Play(const Sweep& hz, double length) const;
};

}  // namespace baker
