/*
 * Keeps colour keys sorted by time and blends between the two around a given time. Evaluate relies
 * on there being at least one key, which Read enforces.
 */
#include "engine/effects/Gradient.h"

#include "engine/data/Description.h"

Color Gradient::Evaluate(float time) const {
    // The first key later than `time`, so the divisor below is above zero. Of keys with equal
    // times the last one counts, which gives a hard step.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->color;
    const Key& last = next[-1];
    return next == keys_.end() ? last.color
                               : Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void Gradient::Read(const Data& data) {
    const std::vector<Data> entries = data.IsArray() ? data.Elements() : std::vector{data};
    if (entries.empty()) data.Fail("a gradient needs a colour");
    // Three colours lie at 0, 0.5 and 1; a single one lies at 0.
    const float spacing = 1 / std::max(static_cast<float>(entries.size() - 1), 1.0f);
    keys_.clear();
    for (const Data& entry : entries) {
        if (entry.IsArray()) {
            const std::vector<Data> pair = entry.Elements(2);
            keys_.push_back({pair[0].AsFloat(), pair[1].As<Color>()});
        } else {
            keys_.push_back({spacing * static_cast<float>(keys_.size()), entry.As<Color>()});
        }
    }
    if (!std::ranges::is_sorted(keys_, {}, &Key::time)) data.Fail("the keys must be in order of time");
}
