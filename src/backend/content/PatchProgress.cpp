/*
 * Turns the patch's counters into a fraction and a page text.
 */
#include "backend/content/PatchProgress.h"

#include <algorithm>

#include <fmt/format.h>

float PatchProgress::Overall(bool isComplete) const {
    if (maxValue == 0) return isComplete ? 1 : 0;
    // Halfway through bundle 2 of 5 this is (2 - 1 + 0.5) / 5 = 0.3. After the last bundle
    // curValue is 6, which gives 1.
    return std::clamp((static_cast<float>(curValue) - 1 + DataPrgs) / static_cast<float>(maxValue), 0.0f,
                      1.0f);
}

std::string PatchProgress::Page() const {
    return fmt::format("{} / {}", curValue, maxValue);
}
