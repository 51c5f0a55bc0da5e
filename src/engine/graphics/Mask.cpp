/*
 * Narrows the clip handed down the scene to its overlap with the object's own rectangle.
 */
#include "engine/graphics/Mask.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/DrawOrder.h"

REGISTER_COMPONENT(Mask);

void Mask::OnGather(Gathering& gathering) {
    std::optional<Rect>& clip = gathering.surroundings.clip;
    const Rect own = Object().WorldRect();
    const Rect outer = clip.value_or(own);
    const Vec2 min = glm::max(own.Min(), outer.Min());
    // Without an overlap the maximum is raised to the minimum, so no side becomes negative.
    clip = Rect::FromCorners(min, glm::max(min, glm::min(own.Max(), outer.Max())));
}
