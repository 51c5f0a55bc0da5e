#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace {
Global<Random> rules;
Global<Random> looks;
}  // namespace

Random& Random::Rules() {
    return *rules;
}

Random& Random::Looks() {
    return *looks;
}

void Random::SeedAll(uint64_t seed) {
    *rules = Random(seed);
    *looks = Random(~seed);
}

int Random::Range(int min, int end) {
    const uint64_t bits = generator_();
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(generator_() >> (64 - kFloatBits)) / (1 << kFloatBits);
}
