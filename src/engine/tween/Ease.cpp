#include "engine/tween/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

/// Four parabolas, each a quarter as high as the one before.
float Bounces(float t) {
    const auto arc = [t](float middle, float floor) {
        const float x = t * 2.75f - middle;
        return x * x + floor;
    };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

/// The `In` form of each family, in the order of Ease. The other two forms are reflections of it.
constexpr std::array<float (*)(float), 9> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - Bounces(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Clamp01(progress);
    if (ease == Ease::Step) return 0;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}
