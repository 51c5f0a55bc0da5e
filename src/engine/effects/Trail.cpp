/*
 * Records the object's path as timed points late in the frame and draws them as a ribbon.
 * OnLateUpdate drops points that have outlived `life` and then adds new ones at the back, so
 * expiry needs to look only at the front; Draw reads the list without changing it.
 */
#include "engine/effects/Trail.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/effects/Ribbon.h"

REGISTER_COMPONENT(Trail);

namespace {
/// In world units. Smaller moves than this leave no point, so a trembling object draws no knot.
constexpr float kShortestStep = 0.02f;
}  // namespace

void Trail::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("sprite", sprite);
    d.Field("life", life);
    d.Field("width", width);
    d.Field("widthOverLength", widthOverLength);
    d.Field("gradient", gradient);
}

void Trail::Clear() {
    points_.clear();
    lastPosition_.reset();
}

void Trail::OnLateUpdate() {
    const double now = Clock::Now();
    while (!points_.empty() && now - points_.front().time >= life) points_.pop_front();

    const Vec2 position = Object().Position();
    if (!lastPosition_) lastPosition_ = position;
    // `lastPosition_` stays put on a short move, so slow movement adds up until it makes a step.
    if (glm::distance(position, *lastPosition_) < kShortestStep) return;
    // A new trail also gets its starting place, dated one frame back, since a single point has no
    // length to draw.
    if (points_.empty()) points_.push_back({*lastPosition_, now - Clock::Delta()});
    points_.push_back({position, now});
    lastPosition_ = position;
}

void Trail::Draw(DrawList& list) {
    if (points_.empty()) return;
    std::vector<Vec2> way;
    for (const Point& point : points_) way.push_back(point.position);
    // Whatever leads the object may have moved it since the late update.
    if (glm::distance(way.back(), Object().Position()) >= kShortestStep) way.push_back(Object().Position());

    const float worldWidth = width * glm::length(ArtToWorld(list).xAxis);
    DrawRibbon(list, sprite, way, [&](float fromTail) {
        return RibbonStyle{worldWidth * widthOverLength.Evaluate(1 - fromTail),
                           color * gradient.Evaluate(1 - fromTail)};
    });
}
