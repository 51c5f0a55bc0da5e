/*
 * Passes fading and touch switches down the scene, where nested groups combine: two alphas of 0.5
 * give 0.25.
 */
#include "engine/graphics/OpacityGroup.h"

#include "engine/data/Description.h"
#include "engine/graphics/DrawOrder.h"

REGISTER_COMPONENT(OpacityGroup);

void OpacityGroup::Describe(Description& d) {
    d.Field("alpha", alpha);
    d.Field("blocksTouches", blocksTouches);
    d.Field("interactable", interactable);
}

void OpacityGroup::OnGather(Gathering& gathering) {
    Surroundings& surroundings = gathering.surroundings;
    surroundings.opacity *= Clamp01(alpha);
    // A group can switch these off for what lies below, but not on again.
    surroundings.blocksTouches &= blocksTouches;
    surroundings.interactable &= interactable;
}
