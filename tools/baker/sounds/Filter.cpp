/*
 * Solves a two-pole filter sample by sample, carrying two states from call to call, so samples
 * must arrive in order and separate signals need separate filters.
 */
#include "baker/sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/sounds/Signal.h"

namespace baker {

Filter::Filter(Pass pass, double hz, double resonance) : pass_(pass), damping_(1 / resonance) {
    Tune(hz);
}

void Filter::Tune(double hz) {
    // The cap keeps the angle below half pi, where the tangent has no bound.
    slope_ = std::tan(std::numbers::pi * std::min(hz / kSampleRate, 0.45));
}

double Filter::Process(double input) {
    const double high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = slope_ * high + band;
    low_ = slope_ * band + low;
    return pass_ == Pass::Low ? low : pass_ == Pass::Band ? band : high;
}

}  // namespace baker
