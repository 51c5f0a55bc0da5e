/*
 * Keeps three generators, seeded together by SeedAll, and turns their raw 64-bit draws into
 * numbers by its own arithmetic, since the standard distributions may differ between libraries.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace {
Global<Random> rules;
Global<Random> looks;
Global<Random> missions;
/// Sets the missions' stream apart from the other two, which are seeded with the seed and its complement.
constexpr uint64_t kMissionsApart = 0x9e3779b97f4a7c15;
}  // namespace

Random& Random::Rules() {
    return *rules;
}

Random& Random::Looks() {
    return *looks;
}

Random& Random::Missions() {
    return *missions;
}

void Random::SeedAll(uint64_t seed) {
    *rules = Random(seed);
    *looks = Random(~seed);
    *missions = Random(seed ^ kMissionsApart);
}

int Random::Range(int min, int end) {
    // Drawn even for an empty range, so that each call uses up one number and later results do not
    // shift.
    const uint64_t bits = generator_();
    if (end <= min) return min;
    // Taken in 64 bits, because the distance from -2000000000 to 2000000000 does not fit an int.
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1.
    return static_cast<float>(generator_() >> (64 - kFloatBits)) / (1 << kFloatBits);
}
