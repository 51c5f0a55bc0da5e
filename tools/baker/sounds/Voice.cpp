/*
 * Synthesises one note at a time: oscillators are summed into a buffer, the optional filter runs
 * over it, and the envelope shapes the result. The buffer covers the note's length and its
 * release; sweeps reach their last value at the end of the length and hold it through the release.
 * Oscillators and filter are built anew for each note, so no state passes from one note to the
 * next.
 */
#include "baker/sounds/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kHighestPartial = 16000;
constexpr std::size_t kFramesPerTuning = 16;

double Sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// A ramp whose jump is rounded over the samples beside it, which keeps it from aliasing.
double Saw(double phase, double step) {
    // The raw ramp jumps from 1 to -1 where the phase wraps. At phase 0 the correction adds 1 to
    // -1 and gives 0, the middle of the jump; further than one step from the wrap it is zero.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double Glide(const Sweep& sweep, double progress) {
    const double position = progress * static_cast<double>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= sweep.size()) return sweep.back();
    // Interpolates by ratio, so that equal times cover equal musical intervals: halfway from 200
    // to 800 Hz is 400, not 500. Frequencies must therefore be above zero.
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<double>(index));
}

/// What a level is multiplied by at each sample, to lose 60 dB in the given time.
double FadePerFrame(double decay) {
    return decay > 0 ? std::pow(0.001, 1 / (decay * kSampleRate)) : 1;
}

class Oscillator {
public:
    Oscillator(Voice::Wave wave, const Voice::Partial& partial)
        : wave_(wave), ratio_(partial.ratio), level_(partial.gain), fade_(FadePerFrame(partial.decay)) {}

    double Next(double pitch, double bend = 0) {
        const double hz = pitch * ratio_;
        const double step = hz / kSampleRate;
        phase_ += step;
        level_ *= fade_;
        // Phase and level have already moved on, so a partial silenced for its height comes back
        // in step when the pitch glides down again.
        if (level_ < kInaudible || hz > kHighestPartial) return 0;
        const double bent = phase_ + bend;
        // Taking away the floor wraps negative phases too: -0.25 becomes 0.75.
        return level_ * Shape(bent - std::floor(bent), step);
    }

private:
    static constexpr double kInaudible = 1e-4;

    double Shape(double phase, double step) {
        switch (wave_) {
            case Voice::Wave::Sine: return Sine(phase);
            case Voice::Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
            case Voice::Wave::Saw: return Saw(phase, step);
            case Voice::Wave::Noise: return 2.0 * noise_() / std::minstd_rand::max() - 1;
        }
        return 0;
    }

    Voice::Wave wave_;
    double ratio_;
    double level_;
    double fade_;
    double phase_ = 0;
    // Starts from the default seed, which makes noise repeat exactly from one note to the next.
    std::minstd_rand noise_;
};

double Seconds(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

void Oscillate(const Voice& voice, const Sweep& hz, double length, Signal& note) {
    Oscillator modulator(Voice::Wave::Sine, voice.fm);
    std::vector<Oscillator> oscillators;
    oscillators.reserve(voice.partials.size());
    for (const auto& partial : voice.partials) oscillators.emplace_back(voice.wave, partial);

    double pitch = 0;
    for (std::size_t frame = 0; frame < note.size(); ++frame) {
        // Pitch is worked out about 2756 times a second and held in between, which spares a power
        // and a sine on most frames. The length is a divisor here, so it must not be zero.
        if (frame % kFramesPerTuning == 0) {
            const double time = Seconds(frame);
            pitch = Glide(hz, time / length) * (1 + voice.vibrato.depth * Sine(voice.vibrato.hz * time));
        }
        const double bend = modulator.Next(pitch);
        for (auto& oscillator : oscillators) note[frame] += oscillator.Next(pitch, bend);
    }
}

void ApplyFilter(const Voice::SweptFilter& swept, double length, Signal& note) {
    Filter filter(swept.pass, swept.hz.front(), swept.resonance);
    for (std::size_t frame = 0; frame < note.size(); ++frame) {
        if (frame % kFramesPerTuning == 0) filter.Tune(Glide(swept.hz, Seconds(frame) / length));
        note[frame] = filter.Process(note[frame]);
    }
}

void ApplyEnvelope(const Voice& voice, double length, Signal& note) {
    const double fade = FadePerFrame(voice.decay);
    double level = 1;
    for (std::size_t frame = 0; frame < note.size(); ++frame) {
        const double time = Seconds(frame);
        const double rise = std::min(1.0, time / voice.attack);
        // Stays at 1 until the length is over, then falls to 0 across the release. It is squared
        // below, so halfway through the release a quarter is left.
        const double fall = std::clamp(1 - (time - length) / voice.release, 0.0, 1.0);
        const double shiver = 1 - voice.tremolo.depth * (1 - Sine(voice.tremolo.hz * time)) / 2;
        // The decay begins only once the attack is complete; `std::min` makes the comparison with
        // 1 exact.
        if (rise == 1) level *= fade;
        note[frame] *= rise * level * fall * fall * shiver;
    }
}

}  // namespace

Signal Voice::Play(const Sweep& hz, double length) const {
    Signal note(Frames(length + release));
    Oscillate(*this, hz, length, note);
    // Filtering comes before the envelope, so whatever the filter still rings with is faded out by
    // the release.
    if (filter) ApplyFilter(*filter, length, note);
    ApplyEnvelope(*this, length, note);
    return note;
}

}  // namespace baker
