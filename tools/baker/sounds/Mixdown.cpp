/*
 * Turns a recipe into samples: the notes of the layers are summed, then the sum gets its reverb,
 * loses its rumble and is brought to its level. An effect is one channel, played once, with its
 * tail trimmed and faded. A loop is two channels as long as its longest layer, with the tail
 * folded back onto the start. The order of the steps matters, as later ones rely on the length or
 * level that earlier ones leave.
 */
#include "baker/sounds/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "baker/sounds/Filter.h"
#include "baker/sounds/Reverb.h"

namespace baker {
namespace {

constexpr double kCommonLoudnessDb = -19;
constexpr double kPeakCeilingDb = -3;
constexpr double kSilenceDb = -60;
constexpr double kRumbleHz = 28;
constexpr double kWeakBassHz = 110;
constexpr std::size_t kLoudnessWindow = Frames(0.1);
constexpr std::size_t kEdge = Frames(0.01);

// Full scale is 1, so -20 gives 0.1 and -60 gives 0.001.
double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double Duration(const Layer& layer) {
    return layer.score.steps * layer.step;
}

void Add(Signal& mix, const Signal& sound, std::size_t start, double gain) {
    if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
    for (std::size_t frame = 0; frame < sound.size(); ++frame) mix[start + frame] += gain * sound[frame];
}

void PlayLayer(const Layer& layer, long repeats, Channels& mix) {
    std::map<std::pair<Sweep, int>, Signal> played;  // A tune uses few different notes, many times each.
    for (const auto& note : layer.score.notes) {
        const Sweep hz = note.hz ? Sweep{*note.hz} : layer.hz;
        // Voice and step length are fixed within a layer, so pitch and step count settle the
        // sound. A pair seen for the first time yields an empty signal, which is then filled.
        Signal& sound = played[{hz, note.steps}];
        if (sound.empty()) sound = layer.voice.Play(hz, note.steps * layer.step);
        for (long repeat = 0; repeat < repeats; ++repeat) {
            // Worked out in seconds and turned into frames once, so that rounding does not pile up
            // over the repeats. With 8 steps of 0.25 s, step 3 of the second round starts at 2 +
            // 0.75 = 2.75 s after the layer's own start.
            const auto start = Frames(layer.at + repeat * Duration(layer) + note.step * layer.step);
            const double gain = layer.gain * note.gain;
            Add(mix.front(), sound, start, gain * (1 - layer.pan));
            if (mix.size() > 1) Add(mix.back(), sound, start, gain * (1 + layer.pan));
        }
    }
}

Signal HighPassed(Signal signal, double hz) {
    Filter filter(Filter::Pass::High, hz);
    for (float& sample : signal) sample = filter.Process(sample);
    return signal;
}

/// The RMS of the loudest moment, without the deep bass that an ear hardly counts.
double Loudness(const Signal& signal) {
    const Signal heard = HighPassed(signal, kWeakBassHz);
    double energy = 0;
    double most = 0;
    for (std::size_t frame = 0; frame < heard.size(); ++frame) {
        const double leaving = frame >= kLoudnessWindow ? heard[frame - kLoudnessWindow] : 0;
        // A running sum: the newest square comes in and the one that leaves the window goes out,
        // so the cost does not grow with the window.
        energy += heard[frame] * heard[frame] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / kLoudnessWindow);
}

void SetLevel(Channels& mix, double level) {
    double loudness = 0;
    float peak = 0;
    for (const Signal& channel : mix) {
        loudness = std::max(loudness, Loudness(channel));
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // Must come before the divisions below, which a silent mix would turn into divisions by zero.
    if (peak == 0) throw std::runtime_error("it is silent");
    // The smaller gain wins, so a clip with sharp peaks stays quieter than asked. At level 0, a
    // loudness of 0.1 asks for 1.12, but a peak of 0.9 allows only 0.79. One gain for both
    // channels keeps their balance.
    const double gain = std::min(Gain(kCommonLoudnessDb + level) / loudness, Gain(kPeakCeilingDb) / peak);
    for (Signal& channel : mix) {
        for (float& sample : channel) sample *= gain;
    }
}

/// Drops the inaudible end of an effect and fades out what is left.
void TrimTail(Signal& signal) {
    while (signal.size() > kEdge && std::abs(signal.back()) < Gain(kSilenceDb)) signal.pop_back();
    const std::size_t fade = std::min(kEdge, signal.size());
    for (std::size_t frame = 0; frame < fade; ++frame) {
        signal[signal.size() - 1 - frame] *= static_cast<float>(frame) / fade;
    }
}

/// Lays what rings on past the loop's end over its start, where it would be heard the second time round.
void WrapTail(Signal& signal, std::size_t length) {
    // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
    // frame 230 lands on 30.
    for (std::size_t frame = length; frame < signal.size(); ++frame) signal[frame % length] += signal[frame];
    signal.resize(length);
}

/// Moves the loop's start to the stillest frame just before it, so that starting to play makes no click.
void StartNearZero(Channels& loop) {
    const auto size = [&](std::size_t frame) { return std::abs(loop[0][frame]) + std::abs(loop[1][frame]); };
    const std::size_t length = loop[0].size();
    std::size_t start = 0;
    for (std::size_t frame = length - std::min(length, 5 * kEdge); frame < length; ++frame) {
        if (size(frame) < size(start)) start = frame;
    }
    // Both channels turn by the same amount, which keeps them in step; a loop has no true
    // beginning, so only the entry point changes.
    for (Signal& channel : loop) std::rotate(channel.begin(), channel.begin() + start, channel.end());
}

void AddRoom(Channels& mix, double reverb) {
    if (reverb > 0) AddReverb(mix, reverb);
    for (Signal& channel : mix) channel = HighPassed(std::move(channel), kRumbleHz);
}

Channels MixEffect(const Recipe& recipe) {
    Channels mix(1);
    for (const auto& layer : recipe.layers) PlayLayer(layer, 1, mix);
    AddRoom(mix, recipe.reverb);
    // The level comes before the trim, because the trim compares samples with a fixed threshold.
    SetLevel(mix, recipe.level);
    TrimTail(mix.front());
    return mix;
}

Channels MixLoop(const Recipe& recipe) {
    // A layer's delay is not counted here; what it pushes past the end is wrapped round like any
    // other tail.
    const double length = Duration(std::ranges::max(recipe.layers, {}, Duration));
    Channels mix(2, Signal(Frames(length)));
    for (const auto& layer : recipe.layers) {
        const double repeats = length / Duration(layer);
        // The tolerance absorbs rounding in the division. In a loop of 4 s, a layer of 1 s plays 4
        // times, while one of 1.5 s would need 2.67 rounds and is refused.
        if (std::abs(repeats - std::round(repeats)) > 1e-6) {
            throw std::runtime_error("a layer does not fit into the loop a whole number of times");
        }
        PlayLayer(layer, std::lround(repeats), mix);
    }
    AddRoom(mix, recipe.reverb);
    // Wrapping follows the reverb so that its tail is folded in too, and precedes the level
    // because the overlap can raise the peaks.
    for (Signal& channel : mix) WrapTail(channel, Frames(length));
    StartNearZero(mix);
    SetLevel(mix, recipe.level);
    return mix;
}

}  // namespace

Channels MixDown(const Recipe& recipe) {
    return recipe.loop ? MixLoop(recipe) : MixEffect(recipe);
}

}  // namespace baker
