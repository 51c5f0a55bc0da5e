#pragma once

namespace baker {

/// A resonant two-pole filter that stays stable while its cut-off is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    Filter(Pass pass, double hz, double resonance = 0.7);

    void Tune(double hz);
    double Process(double input);

private:
    Pass pass_;
    double damping_;
    double slope_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace baker
