/*
 * Turns a time into a value, either through a named ease or along a cubic line through keys.
 * Evaluate finds the two keys around the time and joins them with a Hermite curve, whose steepness
 * at each key comes from SlopeAt. Both count on key times that strictly rise, which Read checks
 * for curves that come from data.
 */
#include "engine/tween/Curve.h"

#include "engine/data/Description.h"

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return Eased(ease_, time);
    if (time <= keys_.front().x) return keys_.front().y;
    // Past these two checks there are at least two keys, as a lone key always returns above, and
    // the search below must stop by the last key.
    if (time >= keys_.back().x) return keys_.back().y;

    size_t next = 1;
    while (keys_[next].x <= time) ++next;
    const Vec2 from = keys_[next - 1];
    const Vec2 span = keys_[next] - from;
    const float t = (time - from.x) / span.x;
    const float bend = span.x * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
    return from.y + span.y * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [this](size_t first) {
        const Vec2 span = keys_[first + 1] - keys_[first];
        return span.y / span.x;
    };
    // An end key has one neighbour, so both slopes are the same and so is their mean. Between
    // slopes of 1 and 3 the mean is 2 * 3 / 4 = 1.5; at a peak or a dip the signs differ and the
    // line goes level.
    const float before = slopeAfter(key == 0 ? 0 : key - 1);
    const float after = slopeAfter(std::min(key, keys_.size() - 2));
    // The harmonic mean is gentle enough to keep the line between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Curve::Read(const Data& data) {
    *this = data.IsArray() ? Curve(data.As<std::vector<Vec2>>()) : Curve(data.As<Ease>());
    // Equal times count as out of order too, since SlopeAt would divide by a span of 0.
    const auto isOutOfOrder = [](Vec2 first, Vec2 second) { return first.x >= second.x; };
    if (std::ranges::adjacent_find(keys_, isOutOfOrder) != keys_.end())
        data.Fail("the keys' times must rise");
}
