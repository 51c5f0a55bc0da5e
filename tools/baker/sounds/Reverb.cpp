#include "baker/sounds/Reverb.h"

#include <array>
#include <cmath>

namespace baker {
namespace {

constexpr double kTailSeconds = 1.3;
constexpr float kDamping = 0.35f;
constexpr float kDiffusion = 0.6f;
constexpr std::size_t kChannelSpread = 37;

// Delays in frames: primes, so that their echoes do not pile up on one another.
constexpr std::array<std::size_t, 6> kEchoDelays{1093, 1229, 1381, 1523, 1693, 1867};
constexpr std::array<std::size_t, 3> kDiffuserDelays{211, 349, 521};

/// Adds to `wet` a repeating echo that grows duller as it dies.
void AddEcho(const Signal& dry, std::size_t delay, Signal& wet) {
    const auto feedback = static_cast<float>(std::pow(0.001, delay / (kTailSeconds * kSampleRate)));
    Signal line(dry);
    float dull = 0;
    for (std::size_t frame = delay; frame < dry.size(); ++frame) {
        dull = kDamping * dull + (1 - kDamping) * line[frame - delay];
        line[frame] += feedback * dull;
        wet[frame] += dull;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Signal& wet, std::size_t delay) {
    Signal line(wet.size());
    for (std::size_t frame = 0; frame < wet.size(); ++frame) {
        const float delayed = frame >= delay ? line[frame - delay] : 0;
        line[frame] = wet[frame] + kDiffusion * delayed;
        wet[frame] = delayed - kDiffusion * line[frame];
    }
}

}  // namespace

void AddReverb(Channels& channels, double amount) {
    const auto gain = static_cast<float>(amount / kEchoDelays.size());
    std::size_t spread = 0;
    for (Signal& dry : channels) {
        dry.resize(dry.size() + Frames(kTailSeconds));
        Signal wet(dry.size());
        for (const auto delay : kEchoDelays) AddEcho(dry, delay + spread, wet);
        for (const auto delay : kDiffuserDelays) Diffuse(wet, delay + spread);
        for (std::size_t frame = 0; frame < dry.size(); ++frame) dry[frame] += gain * wet[frame];
        spread += kChannelSpread;
    }
}

}  // namespace baker
